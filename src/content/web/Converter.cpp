/*
 * Function-local statics hold the converters, so concurrent first calls still construct each one
 * only once.
 */
#include "content/web/Converter.h"

namespace VexPlugins::Web::Json {

OstrelJsonConverter& Converter::Ostrel() {
    static OstrelJsonConverter converter;
    return converter;
}

QuenorJsonConverter& Converter::Quenor() {
    static QuenorJsonConverter converter;
    return converter;
}

}  // namespace VexPlugins::Web::Json
