#pragma once
// Members declared apart from the code that uses them, for the write-call scan's own test:
// their types are known from the header a source includes.
#include <fstream>

class QFile;

struct ScannedMembers {
    std::ifstream in_;
    QFile* file_ = nullptr;
};
