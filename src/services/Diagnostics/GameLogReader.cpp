/*
 * Pulls matching lines out of a log file in small steps. After start opens the file and fixes a
 * byte budget, repeated Pump calls spend that budget and queue matches, which the caller takes one
 * by one. Entries can remain queued after isFinished turns true, so both states have to be
 * checked.
 */
#include "services/Diagnostics/GameLogReader.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Diagnostics {

void GameLogReader::start(const std::string& filter) {
    // Must come first: it resets the flags that the next lines set for the new read.
    clear();
    m_Filter = filter;
    m_Started = true;
    m_Finished = false;
    const std::filesystem::path path = m_Path.empty() ? engine::Application::PersistentDataPath() / FileName : m_Path;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    m_File.open(path, std::ios::binary);
    if (ec || !m_File) {
        // No log yet (a run without a log file): an empty read.
        engine::Debug::LogWarning("GameLogReader >> no log to read at " + path.string());
        m_Finished = true;
        return;
    }
    // Lines written after the start belong to the next read; the newest part of a huge log is read.
    m_Left = std::min(size, MaxReadBytes);
    // A 20 MiB file is entered at 4 MiB, probably inside a line, so the text up to the next line
    // break is dropped and charged to the budget.
    if (size > m_Left) {
        m_File.seekg(static_cast<std::streamoff>(size - m_Left));
        std::string partial;
        std::getline(m_File, partial);
        m_Left -= std::min<std::uintmax_t>(m_Left, partial.size() + 1);
    }
}

void GameLogReader::Pump() {
    if (!m_Started || m_Finished) return;
    std::string line;
    // Lines the filter rejects count too, so one call may queue nothing without being finished.
    for (int i = 0; i < LinesPerPump; ++i) {
        if (m_Left == 0 || !std::getline(m_File, line)) {
            m_Finished = true;
            break;
        }
        // The 1 is the line break; the minimum keeps the unsigned budget from wrapping when the
        // last line has none.
        m_Left -= std::min<std::uintmax_t>(m_Left, line.size() + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The filter sees the whole line before it is cut, so a match beyond the cut still keeps
        // the line.
        if (!m_Filter.empty() && line.find(m_Filter) == std::string::npos) continue;
        if (line.size() > MaxLineBytes) line.resize(MaxLineBytes);
        m_Entries.push_back(std::move(line));
    }
    if (m_Finished) m_File.close();
}

std::string GameLogReader::readAndRemoveEntry() {
    if (m_Entries.empty()) return {};
    std::string entry = std::move(m_Entries.front());
    m_Entries.pop_front();
    return entry;
}

void GameLogReader::clear() {
    m_Entries.clear();
    if (m_File.is_open()) m_File.close();
    m_File.clear();
    m_Left = 0;
    m_Started = false;
    m_Finished = true;
}

}  // namespace Diagnostics
