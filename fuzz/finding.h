#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property is a finding just like a crash: the reason goes to the
// log and abort() makes libFuzzer stop and keep the input that caused it.
[[noreturn]] inline void Finding(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "\nFINDING: %.*s", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, " [%.*s]", static_cast<int>(detail.size()), detail.data());
    std::fprintf(stderr, "\n");
    std::abort();
}

inline void Require(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds) [[unlikely]]
        Finding(what, detail);
}
