#include "vantrel2d/ui/VLTableLayer.h"

#include <algorithm>
#include <cmath>

#include "vantrel2d/value/Autoreleased.h"

namespace vantrel2d {
namespace {

constexpr float kPressCancelDistance = 5;

}  // namespace

bool VLTableLayer::init(Size viewSize, VLTableLayerDataSource* source) {
    setDirection(Direction::Vertical);
    dataSource = source;
    return VLScrollLayer::init(viewSize);
}

void VLTableLayer::setRowHeight(float height) {
    rowHeight = height <= 0 ? 1 : height;
    if (getParent()) reloadData();
}

void VLTableLayer::reloadData() {
    const bool hadRows = rowCount != 0;
    rowCount = dataSource ? dataSource->tableLayerNumberOfRows(this) : 0;

    rowInfos.clear();
    float total = 0;
    if (hasOwnRowHeights()) {
        for (int row = 0; row < rowCount; ++row) {
            const float start = total;
            total += dataSource->tableLayerHeightForRow(this, static_cast<unsigned>(row));
            rowInfos.push_back({start, total, row});
        }
    } else {
        total = rowHeight * static_cast<float>(rowCount);
    }

    // One point taller than the view, so that a short list still gives under the finger.
    container->setContentSize({getWidth(), std::max(total, getHeight() + 1)});
    if (!hadRows || getContentOffset().y < minOffsetY()) container->setPosition(0, minOffsetY());
    refreshVisibleCells(true);
}

std::vector<VLTableLayer::VLTableCellRowInfo> VLTableLayer::getVisibleCellRowInfo() {
    // The view's edges, measured like the rows: down from the top of the content.
    const float top = getContentOffset().y - minOffsetY();
    const float bottom = top + getHeight();

    std::vector<VLTableCellRowInfo> inView;
    if (hasOwnRowHeights()) {
        for (const VLTableCellRowInfo& info : rowInfos)
            if (info.end >= top && info.start <= bottom) inView.push_back(info);
        return inView;
    }
    for (int row = std::max(static_cast<int>(top / rowHeight), 0); row < rowCount; ++row) {
        const float start = rowHeight * static_cast<float>(row);
        if (start > bottom) break;
        inView.push_back({start, start + rowHeight, row});
    }
    return inView;
}

void VLTableLayer::refreshVisibleCells(bool reset) {
    const std::vector<VLTableCellRowInfo> rows = getVisibleCellRowInfo();
    auto previous = std::exchange(visibleCells, {});
    if (reset) reusableCells.clear();

    for (const VLTableCellRowInfo& info : rows) {
        if (!reset && previous.contains(info.row))
            visibleCells.insert(previous.extract(info.row));
        else
            addCell(info);
    }

    // A cell is on offer for one refresh only.
    reusableCells.clear();
    for (const auto& [row, cell] : previous) {
        reusableCells.push_back(cell);
        removeChild(cell);
    }
}

void VLTableLayer::addCell(const VLTableCellRowInfo& info) {
    VLTableLayerCell* cell =
        dataSource ? dataSource->tableLayerCellForRow(this, static_cast<unsigned>(info.row)) : nullptr;
    if (!cell) return;
    cell->setPosition(0, getScrollSize().height - info.end);
    cell->setContentSize({getWidth(), std::abs(info.end - info.start)});
    visibleCells[info.row] = addChild(cell);
}

VLTableLayerCell* VLTableLayer::cellForRow(int row) const {
    const auto found = visibleCells.find(row);
    return found == visibleCells.end() ? nullptr : found->second.get();
}

VLTableLayerCell* VLTableLayer::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    const auto found = std::ranges::find(reusableCells, identifier, &VLTableLayerCell::getReuseIdentifier);
    if (found == reusableCells.end()) return nullptr;
    VLTableLayerCell* cell = autoreleased(*found);
    reusableCells.erase(found);
    return cell;
}

void VLTableLayer::scorollToRow(int row) {
    scorollToPosY(static_cast<float>((row - rowCount + 0.5) * rowHeight + 0.5 * getHeight()));
}

void VLTableLayer::scorollToPosY(float y) {
    setContentOffset({0, std::max(std::min(y, 0.0f), minOffsetY())});
    refreshVisibleCells(false);
}

bool VLTableLayer::onTouchBegan(const Touch& touch) {
    if (!VLScrollLayer::onTouchBegan(touch)) return false;
    releasePressedRow();
    for (const auto& [row, cell] : visibleCells) {
        if (!cell->hitTest(touch.location)) continue;
        pressedRow = row;
        pressedWasSelected = cell->getIsSelected();
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void VLTableLayer::onTouchMoved(const Touch& touch) {
    if (std::abs(touch.location.y - touch.startLocation.y) > kPressCancelDistance) releasePressedRow();
    VLScrollLayer::onTouchMoved(touch);
}

void VLTableLayer::onTouchEnded(const Touch& touch) {
    if (pressedRow && delegate) delegate->tableLayerDidSelectRow(this, static_cast<unsigned>(*pressedRow));
    releasePressedRow();
    VLScrollLayer::onTouchEnded(touch);
}

void VLTableLayer::releasePressedRow() {
    VLTableLayerCell* cell = pressedRow ? cellForRow(*pressedRow) : nullptr;
    if (cell && !pressedWasSelected) cell->setSelected(false, true);
    pressedRow.reset();
}

}  // namespace vantrel2d
