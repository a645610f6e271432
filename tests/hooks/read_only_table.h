// Gives an object a copy of its virtual table in memory that cannot be opened for writing,
// so that placing a hook on it fails at the table write. Puts the real table back when it goes.
#pragma once

class ReadOnlyTable
{
public:
    enum class Start
    {
        ReadOnly,
        Writable // until Lock(): a hook can be placed, then its removal fails at the write-back
    };
    // `entries` counts the table's entries from its address point; the two words before it
    // (offset to top, type information) are copied too, since checked builds read them.
    ReadOnlyTable(void *object, int entries, Start start = Start::ReadOnly);
    ~ReadOnlyTable();
    ReadOnlyTable(const ReadOnlyTable &) = delete;
    ReadOnlyTable &operator=(const ReadOnlyTable &) = delete;

    bool ok() const { return copy_ != nullptr; }
    // Makes a writable copy read-only where it stands, keeping what was written into it.
    bool Lock();

private:
    void **object_;
    void *realTable_;
    void *copy_ = nullptr;
    void *handle_ = nullptr; // Windows: the section holding the copy
};
