// A program folder of a test's own: the files the build ships in build/game (the list the
// build writes beside it), never what a user's runs left there (names, profiles, logs).
// The folder goes with the object, whether the test passed or failed.
#pragma once

#include <string>

class TGameCopy {
  public:
    enum Mode {
        kCopy, // real copies: the test may change or damage them
        kLink, // links to the shipped files: quick, for tests that only read them
    };
    explicit TGameCopy(Mode mode = kCopy);
    ~TGameCopy();
    TGameCopy(const TGameCopy&) = delete;
    TGameCopy& operator=(const TGameCopy&) = delete;

    // The folder, without a trailing '/'; empty when it could not be made.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The names (relative to build/game) of the shipped files.
std::string ShippedListPath();
