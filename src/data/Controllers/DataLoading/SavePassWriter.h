#pragma once
// Makes a save pass atomic as a whole. A pass is written into a fresh folder beside the save
// folder ("Data.new"), every file flushed, then a marker holding the pass's serial; only then
// does it replace the save folder ("Data" goes to "Data.old", "Data.new" becomes "Data",
// "Data.old" loses its marker and is kept as "Data.spare", which the next pass clears down to
// the files it shares and builds on). A kill at any moment leaves one complete pass that
// `Recover` finds: the save folder always holds the records of one pass, never a mix of two.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Controllers::DataLoading {

class SavePassWriter {
public:
    struct Record {
        std::string fileName;  // inside the save folder
        std::string bytes;     // empty: this record could not be taken, the previous file is kept
    };

    // Names the pass's serial on its first line, then one line per record the pass wrote:
    // "<file name> <size> <fingerprint>", for whoever inspects a folder. A folder without it
    // was written before passes were swapped in whole (one file at a time): serial 0.
    static constexpr const char* kMarker = ".pass";
    static std::string Fingerprint(std::string_view bytes);

    explicit SavePassWriter(std::filesystem::path saveFolder);

    // Makes the newest complete pass left by an earlier run the save folder and clears the
    // rest: unfinished pass folders and temporary files. Returns that pass's serial (0 when
    // the folder predates serials or does not exist).
    std::uint64_t Recover();

    // Writes one pass and swaps it in. Files of the save folder the pass does not write
    // (records of retired controllers, files kept aside) are carried over, and so is the file
    // of a record that holds the record's very bytes: it is on the disk already. A pass whose
    // serial is not above the last one written is older state and is dropped (returns true,
    // `dropped` set). A pass that holds the same bytes as the pass before it is not written
    // again: the folder keeps that pass (and its marker's serial), and the serial counts as
    // written. A missing save folder was deleted on purpose and is not brought back.
    bool Write(std::uint64_t serial, const std::vector<Record>& records, std::string* error, bool* dropped = nullptr);

    std::uint64_t LastSerial() const { return m_LastSerial; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    // The serial named by a folder's marker; 0 for a folder without one, nothing for a
    // marker that cannot be read.
    static bool ReadSerial(const std::filesystem::path& folder, std::uint64_t* serial, bool* hasMarker);

private:
    std::filesystem::path Sibling(const char* suffix) const;
    bool Swap(std::string* error);
    // Whether the save folder is the last pass this writer swapped in and holds every record
    // of this one with the same bytes, and no other.
    bool HoldsAlready(const std::vector<Record>& records) const;
    bool Unchanged(const Record& record) const;
    // Shares the current folder's file of a record with the new pass; false when it cannot.
    bool LinkedFromCurrent(const Record& record, const std::filesystem::path& fresh) const;
    // Clears a recycled pass folder down to the files it shares with the current folder and
    // that the new pass keeps as they are (`unchanged`: the records by file name, with the size
    // of each that holds its current file's bytes), named in `kept`.
    bool KeepShared(const std::filesystem::path& fresh, const std::map<std::string, std::optional<std::size_t>>& unchanged,
                    std::set<std::string>* kept, std::string* error) const;

    std::filesystem::path m_Folder;
    std::uint64_t m_LastSerial = 0;
    // What the last pass swapped in wrote, by file name; most records of a pass a minute
    // after the last one are unchanged, and flushing each of them again costs the most. A
    // record this writer has not written yet is compared with the file of the current pass.
    std::unordered_map<std::string, std::string> m_Written;
};

}  // namespace Controllers::DataLoading
