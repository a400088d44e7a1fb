/*
 * Exact decimal arithmetic on digit strings with an optional point: sum, difference, product and a
 * quotient cut to a chosen number of digits. Each entry point first cleans its text with
 * readDigits, aligns the operands by padding the integer part in front and the fraction behind,
 * and works column by column from the right. Results are tidied to drop leading and fraction
 * zeros. LongMul builds on LongMulDigit and LongAdd. LongDiv reduces both operands to significant
 * digits plus a decimal scale through NormalizeNumber, DecimalScale and SignificantDigits, then
 * does schoolbook division with LongMul and LongSub.
 */
#include "LongArithmeticReference.h"

#include <algorithm>

namespace reference {

namespace {

// The first '.' is the point; every other non-digit stands for the digit 0.
std::string readDigits(std::string_view text) {
    // For example, "-1.2.5" becomes "01.205", so a sign is never read as a sign.
    std::string cleaned;
    bool pointSeen = false;
    for (const char c : text) {
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            cleaned += '.';
        } else {
            cleaned += (c >= '0' && c <= '9') ? c : '0';
        }
    }
    return cleaned;
}

// Non-digits, including the point, count as 0, so a column holding '.' adds nothing.
int digitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}
char digitChar(int value) {
    return static_cast<char>('0' + value);
}

std::string before(const std::string& text, char separator) {
    // Both helpers return an empty string when the separator is absent, which is why callers run
    // withPoint first; otherwise an integer's digits would be lost.
    const auto at = text.find(separator);
    return at == std::string::npos ? std::string{} : text.substr(0, at);
}

std::string after(const std::string& text, char separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? std::string{} : text.substr(at + 1);
}

std::string withPoint(std::string text) {
    if (text.find('.') == std::string::npos)
        text += '.';
    return text;
}

// Last three steps of the tidy-up, shared with NormalizeNumber.
std::string finishTidy(std::string s) {
    // For example, "12." becomes "12", ".5" becomes "0.5", and "." or "" becomes "0".
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (!s.empty() && s.front() == '.')
        s.insert(0, 1, '0');
    if (s.empty())
        s.assign(1, '0');
    return s;
}

std::string tidy(std::string s) {
    // Callers must pass text containing a point: without one, the integer's own trailing zeros
    // would go too, so "100" would become "1".
    while (!s.empty() && s.front() == '0')
        s.erase(0, 1);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return finishTidy(s);
}

std::string padFront(std::string s, std::size_t length) {
    while (s.size() < length)
        s.insert(0, 1, '0');
    return s;
}

std::string padBack(std::string s, std::size_t length) {
    while (s.size() < length)
        s += '0';
    return s;
}

// T greater than W: longer, or of equal length and greater as text.
bool greater(const std::string& t, const std::string& w) {
    // The comparison matches numeric order only for integer strings without leading zeros, which
    // is what LongDiv's windows and products are.
    return t.size() > w.size() || (t.size() == w.size() && t > w);
}

} // namespace

std::string NormalizeNumber(std::string_view text) {
    // Leading zeros go from the whole string, but trailing zeros only from the fraction: "007.500"
    // gives "7.5", "100" stays "100", and "0.0" gives "0".
    std::string s = readDigits(text);
    while (!s.empty() && s.front() == '0')
        s.erase(0, 1);
    s = withPoint(s);
    std::string fraction = after(s, '.');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return finishTidy(before(s, '.') + "." + fraction);
}

std::string LongAdd(std::string_view a, std::string_view b) {
    std::string x = withPoint(readDigits(a));
    std::string y = withPoint(readDigits(b));
    const std::size_t integerLength = std::max(before(x, '.').size(), before(y, '.').size());
    const std::size_t fractionLength = std::max(after(x, '.').size(), after(y, '.').size());
    // After padding, both operands have their point in the same column. For example, "9.5" +
    // "0.75" aligns as "9.50" + "0.75" and gives "10.25".
    x = padFront(before(x, '.'), integerLength) + "." + padBack(after(x, '.'), fractionLength);
    y = padFront(before(y, '.'), integerLength) + "." + padBack(after(y, '.'), fractionLength);
    std::string result;
    int carry = 0;
    for (std::size_t column = x.size(); column-- > 0;) {
        if (x[column] == '.' && y[column] == '.') {
            result = "." + result;
            continue;
        }
        const int sum = carry + digitValue(x[column]) + digitValue(y[column]);
        result = digitChar(sum % 10) + result;
        carry = sum / 10;
    }
    if (carry != 0)
        result = digitChar(carry) + result;
    return tidy(result);
}

std::string LongSub(std::string_view a, std::string_view b) {
    std::string x = withPoint(NormalizeNumber(a));
    std::string y = withPoint(NormalizeNumber(b));
    const std::size_t integerLength = std::max(before(x, '.').size(), before(y, '.').size());
    x = padFront(before(x, '.'), integerLength) + "." + after(x, '.');
    y = padFront(before(y, '.'), integerLength) + "." + after(y, '.');
    // With the integer parts padded to equal length and fraction zeros already trimmed, string
    // order is numeric order. The larger value goes on top, and the sign is added at the end: "1"
    // − "2.5" gives "-1.5".
    const bool negative = y > x;
    if (negative)
        std::swap(x, y);
    const std::size_t fractionLength = std::max(after(x, '.').size(), after(y, '.').size());
    x = before(x, '.') + "." + padBack(after(x, '.'), fractionLength);
    y = before(y, '.') + "." + padBack(after(y, '.'), fractionLength);
    std::string result;
    int borrow = 0;
    for (std::size_t column = x.size(); column-- > 0;) {
        if (x[column] == '.' && y[column] == '.') {
            result = "." + result;
            continue;
        }
        // A negative column takes 10 and passes a borrow of −1 to the column on its left.
        const int v = digitValue(x[column]) - digitValue(y[column]) + borrow;
        result = digitChar(v < 0 ? v + 10 : v) + result;
        borrow = v < 0 ? -1 : 0;
    }
    result = tidy(result);
    // A leading "-" cannot be fed back in, since readDigits turns it into 0.
    return negative ? "-" + result : result;
}

std::string LongMulDigit(std::string_view a, int digit) {
    // The digit is clamped to 0 to 9. The output is not tidied, so the point stays in place and
    // leading zeros survive; LongMul appends shift zeros to it directly.
    const int d = std::clamp(digit, 0, 9);
    const std::string x = readDigits(a);
    std::string result;
    int carry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        if (x[i] == '.') {
            result = "." + result;
            continue;
        }
        const int s = carry + digitValue(x[i]) * d;
        result = digitChar(s % 10) + result;
        carry = s / 10;
    }
    if (carry != 0)
        result = digitChar(carry) + result;
    return result;
}

std::string LongMul(std::string_view a, std::string_view b) {
    std::string x = withPoint(readDigits(a));
    std::string y = withPoint(readDigits(b));
    // Points are removed and the integers multiplied by adding each digit's partial product,
    // shifted left by appended zeros, before the point is put back d places from the right. For
    // example, "1.5" × "0.2": 15 × 02 = 30, then d = 2 gives ".30", which tidies to "0.3".
    const std::size_t d = after(x, '.').size() + after(y, '.').size();
    x = before(x, '.') + after(x, '.');
    y = before(y, '.') + after(y, '.');
    std::string sum;
    std::string shift;
    for (std::size_t i = y.size(); i-- > 0;) {
        sum = LongAdd(sum, LongMulDigit(x, digitValue(y[i])) + shift);
        shift += '0';
    }
    sum = padFront(sum, d);
    sum.insert(sum.size() - d, 1, '.');
    return tidy(sum);
}

std::int64_t DecimalScale(std::string_view canonical) {
    // For canonical text, the value is SignificantDigits × 10^−scale: "12.34" has scale 2, and
    // "1200" has scale −2.
    const std::string s(canonical);
    if (s.find('.') != std::string::npos)
        return static_cast<std::int64_t>(after(s, '.').size());
    std::int64_t zeros = 0;
    for (std::size_t i = s.size(); i-- > 0 && s[i] == '0';)
        ++zeros;
    return -zeros;
}

std::string SignificantDigits(std::string_view canonical) {
    std::string s = readDigits(canonical);
    s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
    while (!s.empty() && s.front() == '0')
        s.erase(0, 1);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return s;
}

std::string LongDiv(std::string_view a, std::string_view b, std::int64_t digitBudget) {
    const std::string x = NormalizeNumber(a);
    const std::string y = NormalizeNumber(b);
    // Since a = da × 10^−sa and b = db × 10^−sb, a / b = (da / db) × 10^−e.
    const std::int64_t e = DecimalScale(x) - DecimalScale(y);
    const std::string da = SignificantDigits(x);
    const std::string db = SignificantDigits(y);
    if (da.empty() || db.empty())
        return "0";
    const std::int64_t budget = std::max<std::int64_t>(digitBudget, 1);

    const std::size_t k = std::min(da.size(), db.size());
    // The first window takes enough leading digits of da to be at least as long as db, plus one
    // more when da's prefix is smaller. For 1 / 3, the window is "10".
    const std::size_t m = da.substr(0, k) < db.substr(0, k) ? db.size() + 1 : db.size();
    std::string w;
    for (std::size_t i = 0; i < m; ++i)
        w += i < da.size() ? da[i] : '0';
    std::size_t next = m;

    std::string q;
    std::int64_t n = 0;
    const int lead = digitValue(db[0]);
    for (;;) {
        // The digit is estimated from the leading digits over db's first digit, then stepped down
        // until db × digit no longer exceeds the window, so t ≤ w and LongSub never goes negative.
        int digit = w[0] > db[0]
                        ? digitValue(w[0]) / lead
                        : (w.size() >= 2 ? std::stoi(w.substr(0, 2)) : digitValue(w[0])) / lead;
        std::string t = LongMul(db, std::to_string(digit));
        while (greater(t, w)) {
            --digit;
            t = LongMul(db, std::to_string(digit));
        }
        q += digitChar(digit);
        ++n;
        w = LongSub(w, t);
        // Division stops after budget quotient digits, counting any leading zero digits, or once
        // the remainder is 0 and every digit of da has been brought down.
        if (n == budget)
            break;
        if (w == "0" && next >= da.size())
            break;
        const char down = next < da.size() ? da[next] : '0';
        ++next;
        w = w == "0" ? std::string(1, down) : w + down;
    }

    std::int64_t f =
        e + static_cast<std::int64_t>(m) + n - 1 - static_cast<std::int64_t>(da.size());
    while (!q.empty() && q.back() == '0') {
        q.pop_back();
        --f;
    }
    if (q.empty())
        return "0"; // every quotient digit within the budget was 0
    const auto length = static_cast<std::int64_t>(q.size());
    std::string result;
    if (f > length)
        result = std::string(1, '.') + std::string(static_cast<std::size_t>(f - length), '0') + q;
    else if (f >= 1)
        result = q.substr(0, q.size() - f) + "." + q.substr(q.size() - f);
    else if (f < 0)
        result = q + std::string(static_cast<std::size_t>(-f), '0');
    else
        result = q;
    while (!result.empty() && result.front() == '0')
        result.erase(0, 1);
    if (result.empty() || result.front() == '.')
        result = "0" + result;
    return result;
}

} // namespace reference
