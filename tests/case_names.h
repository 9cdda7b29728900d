// Names for the cases of parameterised tests. GoogleTest's own name a case by
// its index and list a struct as its bytes, pointers included, so both change
// from build to build and say nothing; these read as the case and stay put.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace casenames {

// Letters and digits stay; a space or other mark begins a capitalised word.
inline void appendWords(std::string& out, std::string_view text) {
    bool newWord = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && std::isalnum(c)) {
            out += newWord ? static_cast<char>(std::toupper(c)) : ch;
            newWord = false;
        } else {
            newWord = !out.empty() && out.back() != '_';
        }
    }
}

// A minus sign reads "Minus" and a decimal point "p": -59.9 -> "Minus59p9".
inline void appendNumber(std::string& out, std::string_view number) {
    for (char ch : number) {
        if (ch == '-')
            out += "Minus";
        else if (ch == '.')
            out += 'p';
        else
            out += ch;
    }
}

template <class T>
void appendPart(std::string& out, const T& part) {
    static_assert(!std::is_same_v<T, bool>, "name a flag by a word, not true or false");
    if constexpr (std::is_arithmetic_v<T>) {
        // A number joins the word before it: "draw5", "lb2At2p9".
        std::ostringstream s;
        s << part;
        appendNumber(out, s.str());
    } else {
        const std::string_view text = part;
        if (text.empty()) return;
        if (!out.empty()) out += '_';
        appendWords(out, text);
    }
}

}  // namespace casenames

// caseName("difficulty", 1, "draw", 5, "lb2At", 2.0f) == "difficulty1_draw5_lb2At2";
// caseName("snap while the ball is live") == "snapWhileTheBallIsLive". Empty words
// are left out.
template <class... Parts>
std::string caseName(const Parts&... parts) {
    std::string out;
    (casenames::appendPart(out, parts), ...);
    return out;
}
