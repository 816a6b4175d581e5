/*
 * Opens one face of a font file with HarfBuzz and throws when the file can't be loaded.
 */
#include "tools/bake/FontFiles.h"

#include <stdexcept>

#include <hb.h>

namespace bake {

FontFile::Face FontFile::open(const std::filesystem::path& packages) const {
    // An absolute path replaces the folder altogether.
    const std::filesystem::path file = packages / path;
    const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> blob(hb_blob_create_from_file_or_fail(file.c_str()),
                                                                      hb_blob_destroy);
    if (!blob) throw std::runtime_error("the font " + file.string() + " is not installed");
    // The face holds its own reference to the blob, so the local one may go.
    return {hb_face_create(blob.get(), index), hb_face_destroy};
}

}  // namespace bake
