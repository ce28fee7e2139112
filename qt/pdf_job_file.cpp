/*
 * Implements the job file as a write-only, unbuffered QIODevice over a descriptor it takes over.
 * writeData gathers bytes and writes each full piece with WriteAll, and Finish writes the rest and
 * closes. The first error number sticks in error_, so every later write returns -1.
 */
#include "qt/pdf_job_file.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/file/whole_file.h"

namespace qtview {

namespace {

// A piece written at once: few calls for a job of many pages, little memory held.
constexpr std::size_t kPiece = std::size_t{1} << 16;

// Test setting: a nonzero value is the error number Finish reports for a close that succeeded.
std::atomic<int> closeFailure{0};

}  // namespace

JobFile::JobFile(int fd) : fd_(fd) {
    gathered_.reserve(kPiece);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

JobFile::~JobFile() {
    if (fd_ >= 0) ::close(fd_);
}

qint64 JobFile::writeData(const char* data, qint64 n) {
    if (error_ != 0 || fd_ < 0) return -1;
    gathered_.append(data, static_cast<std::size_t>(n));
    if (gathered_.size() >= kPiece) WriteGathered();
    return error_ != 0 ? -1 : n;
}

void JobFile::WriteGathered() {
    if (error_ == 0 && !gathered_.empty() && !whole_file::WriteAll(fd_, gathered_.data(), gathered_.size()))
        error_ = errno != 0 ? errno : EIO;
    gathered_.clear();
}

int JobFile::Finish() {
    if (fd_ < 0) return error_;
    WriteGathered();
    const int closed = ::close(fd_);
    const int e = closed != 0 ? errno : closeFailure.load();
    fd_ = -1;
    // An earlier write error is kept; the close's error counts only where none came before.
    if (error_ == 0 && e != 0) error_ = e;
    QIODevice::close();
    return error_;
}

void SetJobFileCloseFailureForTest(int error) { closeFailure.store(error); }

}  // namespace qtview
