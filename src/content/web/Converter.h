#pragma once
// One shared instance of each JSON converter, made on first use.
#include "content/web/OstrelJsonConverter.h"
#include "content/web/QuenorJsonConverter.h"

namespace VexPlugins::Web::Json {

class Converter {
public:
    static OstrelJsonConverter& Ostrel();
    static QuenorJsonConverter& Quenor();
};

}  // namespace VexPlugins::Web::Json
