#pragma once
// Fills "{0}", "{1}" ... of a format that comes from outside (a localized text), with "{{"
// and "}}" for braces. A broken format is logged and given back as it is, never thrown.
#include <initializer_list>
#include <string>
#include <string_view>

class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
};
