#pragma once
// Members declared apart from the code that uses them, for the write-call scan's own test:
// their types are known from the header a source includes.
#include <fstream>

// A name pasted from tokens by a macro of a header, for the same test.
#define KYT_SCANNED_JOINED(a, b) a##b

class QFile;

struct ScannedMembers {
    std::ifstream in_;
    QFile* file_ = nullptr;
};
