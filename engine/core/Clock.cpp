/*
 * Reads the clocks from the system or, after `useVirtual`, computes them as a starting value plus
 * one shared `elapsed`.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <ctime>

namespace engine::clocks {
namespace {

std::atomic<bool> virtualTime = false;
// Kept apart from the large starting values, so that many small steps add up without rounding.
std::atomic<double> elapsed = 0;
std::atomic<double> wallAtStart = 0;
std::atomic<double> bootAtStart = 0;

double read(clockid_t id) {
    timespec time{};
    clock_gettime(id, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double wall() { return virtualTime ? wallAtStart + elapsed : read(CLOCK_REALTIME); }

double steady() { return virtualTime ? boot() : read(CLOCK_MONOTONIC); }

double boot() { return virtualTime ? bootAtStart + elapsed : read(CLOCK_BOOTTIME); }

// The flag goes up last, so a thread that sees it set also sees the new starting values.
void useVirtual(double wallSeconds, double bootSeconds) {
    elapsed = 0;
    wallAtStart = wallSeconds;
    bootAtStart = bootSeconds;
    virtualTime = true;
}

void useSystem() { virtualTime = false; }

bool isVirtual() { return virtualTime; }

void advance(double seconds) { elapsed += seconds; }

// Takes off `elapsed` because `wall` adds it back: setting 500 after 20 seconds stores 480. The
// boot clock stays as it was.
void setWall(double wallSeconds) { wallAtStart = wallSeconds - elapsed; }

}  // namespace engine::clocks
