#pragma once
// A PDF print job's file, written through its descriptor alone. The job's bytes are gathered in
// a buffer of its own and written whole, a piece at a time; the system's reason of the first call
// that failed (a write, or the close, where a network folder reports a full disk only then) is
// kept as the system gave it, so that the job tells the user that reason and not a guess.
#include <QIODevice>

#include <string>

namespace qtview {

class JobFile : public QIODevice {
public:
    // Takes the descriptor fd over, open for writing.
    explicit JobFile(int fd);
    ~JobFile() override;
    JobFile(const JobFile&) = delete;
    JobFile& operator=(const JobFile&) = delete;

    // Writes what is gathered and closes the file: 0 where every byte reached it, else the error
    // number of the first call that failed.
    int Finish();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override;

private:
    void WriteGathered();
    int fd_;
    int error_ = 0;
    std::string gathered_;
};

// Tests only: closing a job's file fails with error (a network folder that reports a full disk
// at the close: ENOSPC); 0 lets it go through again.
void SetJobFileCloseFailureForTest(int error);

}  // namespace qtview
