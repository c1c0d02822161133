#pragma once
#include <string>

#include "CSVDownloadInfo.h"

namespace Common::MdCsvConfig {

struct CSVDownloadResult {
    CSVDownloadInfo Info;
    // The downloaded text, or the error text.
    std::string Text;
    bool DownloadError = false;
};

}  // namespace Common::MdCsvConfig
