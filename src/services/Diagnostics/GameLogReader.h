#pragma once
// The device-log reader of this desktop: it reads the game's own log file ("mine.log" in the
// data folder) as it stood when the read started, a bounded number of lines a frame, and
// keeps the lines that hold the filter text until they are taken.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

namespace Diagnostics {

class GameLogReader {
public:
    static constexpr const char* FileName = "mine.log";
    static constexpr int LinesPerPump = 256;
    // A longer line is cut here; a read never takes more than this many bytes of the file.
    static constexpr std::size_t MaxLineBytes = 4096;
    static constexpr std::uintmax_t MaxReadBytes = std::uintmax_t{16} << 20;

    // Empty: the log of the current data folder.
    explicit GameLogReader(std::filesystem::path file = {}) : m_Path(std::move(file)) {}

    // Starts a read of the lines that contain `filter` (every line for an empty filter).
    void start(const std::string& filter);
    // Reads the next lines of the file; the read routine calls it once a frame.
    void Pump();
    bool isFinished() const { return m_Finished; }
    bool hasUnreadEntry() const { return !m_Entries.empty(); }
    std::string readAndRemoveEntry();
    // Ends the read and forgets what it found.
    void clear();

private:
    std::filesystem::path m_Path;
    std::ifstream m_File;
    std::string m_Filter;
    std::deque<std::string> m_Entries;
    std::uintmax_t m_Left = 0;
    bool m_Started = false;
    bool m_Finished = true;
};

}  // namespace Diagnostics
