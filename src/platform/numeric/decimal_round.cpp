/*
 * Rounds a double on the characters of its 15-digit decimal form. The digits are cut at the wanted
 * place, the cut-off part decides whether the kept part grows by one, and the result is parsed
 * back from text.
 */
#include "platform/numeric/decimal_round.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ormo::numeric {

double roundDecimal(double x, int decimals, HalfRule rule) {
    if (!std::isfinite(x) || decimals > 15 || decimals < -15)
        return x;
    // d.dddddddddddddde±x: digits[0] stands at 10^exponent.
    char buf[48];
    // As printf's "%.14e" writes it.
    *std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14).ptr = '\0';
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    const char* e = std::strchr(p, 'e');
    std::string digits(1, p[0]);
    digits.append(p + 2, e);
    const int exponent = std::atoi(e + 1);

    // For 1.005 at 2 places the exponent is 0 and keep is 3: "100" stays and "500000000000"
    // decides.
    const int keep = exponent + 1 + decimals; // digits down to 10^-decimals
    if (keep >= static_cast<int>(digits.size()))
        return x;
    // Here the value is below a tenth of the rounding unit. At keep 0 the first digit still
    // decides, so 0.6 at 0 places gives 1.
    if (keep < 0)
        return 0.0;
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    const std::string rest = digits.substr(static_cast<size_t>(keep));
    bool up = rest[0] > '5';
    if (rest[0] == '5') {
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        if (!exactHalf || rule == HalfRule::AwayFromZero)
            up = true;
        else
            up = !kept.empty() && (kept.back() - '0') % 2 == 1;
    }
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i)
            kept[static_cast<size_t>(i)] = '0';
        if (i >= 0)
            ++kept[static_cast<size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos)
        return 0.0;
    // An integer with an exponent, such as "101e-2", has no decimal point that strtod could read
    // by locale.
    const std::string text = (negative ? "-" : "") + kept + 'e' + std::to_string(-decimals);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace ormo::numeric
