/*
 * Fits the design to the view and turns numbers into grouped text for fixed buffers or strings.
 * Both comma functions share `groupDigits`; the buffer variant then goes through `copyText`, which
 * enforces the size.
 */
#include "core/Helpers.h"

#include "core/GDataClass.h"
#include "engine/Director.h"
#include "engine/Services.h"

#include <cassert>

using namespace engine;

namespace {

constexpr Size kDesignSize{1920, 1080};

std::string groupDigits(std::string_view number) {
    std::string grouped;
    for (std::size_t i = 0; i < number.size(); ++i) {
        grouped += number[i];
        const std::size_t following = number.size() - 1 - i;
        const bool isSign = number[i] == '-' || number[i] == '+';
        // The sign test matters when the digits divide evenly: "-123456" becomes "-123,456", not
        // "-,123,456".
        if (following > 0 && following % 3 == 0 && !isSign)
            grouped += ',';
    }
    return grouped;
}

} // namespace

void setGlviewType(int type) {
    constexpr std::array policies{ResolutionPolicy::NoBorder, ResolutionPolicy::FixedHeight,
                                  ResolutionPolicy::FixedWidth};
    // The array follows the order of `GlviewType`. An unknown type keeps the current policy, but
    // the size is still recorded below, so `g_GData` must exist.
    if (type >= 0 && type < std::ssize(policies))
        director().setDesignSize(kDesignSize, policies[type]);
    g_GData->m_fWinW = director().designSize().width;
    g_GData->m_fWinH = director().designSize().height;
}

void util_add_comma_to_num(const char* src, char* dst, int buflen) {
    [[maybe_unused]] const auto len = std::ssize(std::string_view{src});
    // Seven digits need 7 + 2 + 1 = 10 bytes. Where asserts are compiled out, a shorter buffer
    // gets truncated text, and a negative length counts as 0.
    assert(buflen >= (len + len / 3 + 1));
    copyText(groupDigits(src), {dst, static_cast<std::size_t>(std::max(buflen, 0))});
}

std::string withCommas(int number) {
    return groupDigits(std::to_string(number));
}

void copyText(std::string_view text, std::span<char> dst) {
    // One byte is held back for the terminator. An empty span is left untouched.
    if (!dst.empty())
        dst[text.copy(dst.data(), dst.size() - 1)] = '\0';
}
