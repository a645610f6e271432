/*
 * Gives a fuzzer a uniquely named scratch directory that lasts as long as its FuzzGameDir, and
 * places files in it by relative path; a directory that cannot be made or a failed copy ends the
 * process through FuzzFail.
 */
#include "fuzz_files.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

FuzzGameDir::FuzzGameDir(const char *name)
{
    std::string pattern = (fs::temp_directory_path() / (std::string("quorvel-fuzz-") + name + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the X's in place, so path_ is set only afterwards.
    if (!mkdtemp(&pattern[0]))
        FuzzFail("cannot make a scratch directory");
    path_ = pattern;
}

FuzzGameDir::~FuzzGameDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void FuzzGameDir::Write(const std::string &relative, const std::string &contents) const
{
    const fs::path file = fs::path(path_) / relative;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

void FuzzGameDir::Remove(const std::string &relative) const
{
    std::error_code ignored;
    // A missing file is no error: an input may ask to remove one that was not written before.
    fs::remove(fs::path(path_) / relative, ignored);
}

void FuzzGameDir::Copy(const std::string &source, const std::string &relative) const
{
    const fs::path file = fs::path(path_) / relative;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!fs::copy_file(source, file, fs::copy_options::overwrite_existing, error))
        FuzzFail(("cannot copy " + source).c_str());
}

void FuzzFail(const char *what)
{
    fprintf(stderr, "fuzz check failed: %s\n", what);
    abort();
}
