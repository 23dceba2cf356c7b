#pragma once

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace velqora::test {

// Sends everything written to file descriptor 2 into a temporary file until `release`,
// so a test can check that the libraries under it printed nothing.
class StderrCapture {
  public:
    StderrCapture() : file_(std::tmpfile()) {
        std::cerr.flush();
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        release();
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores stderr and returns what was written meanwhile.
    std::string release() {
        if (saved_ >= 0) {
            std::cerr.flush();
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

  private:
    std::FILE* file_;
    int saved_ = -1;
};

}  // namespace velqora::test
