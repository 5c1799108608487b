// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class TempDir {
  public:
    // In /tmp, or under base (a folder that exists) when given.
    explicit TempDir(const char* base = nullptr) {
        std::string tmpl = std::string(base ? base : "/tmp") + "/mero_data_XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable, zero-terminated
        // copy.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const char* made = mkdtemp(buf.data());
        // When no folder can be made, files go straight into /tmp. The destructor recognises this
        // value and then removes nothing.
        path_ = made ? made : "/tmp";
    }
    ~TempDir() {
        std::string cmd = "rm -rf '" + path_ + "'";
        // The comparison must come first: it keeps the shared /tmp itself from being handed to rm.
        if (path_ != "/tmp" && system(cmd.c_str()) != 0)
            fprintf(stderr, "could not remove %s\n", path_.c_str());
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string p = File(name);
        // An existing file of that name is replaced. The stream closes as the function returns, so
        // the caller can read the complete file at once.
        std::ofstream out(p, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }

  private:
    std::string path_;
};
