#pragma once
// A seam for tests: the memory running out at one place of the workbook layer, as the
// libraries and the layer report it there. Nothing in the program sets it.
namespace xlsx::seam {

enum class Allocation {
    None,
    ZipLibrary,  // the zip library's own structures as it opens the archive (ZIP_ER_MEMORY)
    Zlib,        // zlib's inflater as the opening check reads each entry (Z_MEM_ERROR)
    PartRead,    // zlib's inflater as a part is read for the workbook (Z_MEM_ERROR)
    PartBuffer,  // the buffer a part is read into
    NewArchive,  // the zip library's buffer for the new file of a save (ZIP_ER_MEMORY)
};

// Every allocation of that kind fails until another kind, or None, is set.
void FailAllocation(Allocation where);
bool AllocationFails(Allocation where);

}  // namespace xlsx::seam
