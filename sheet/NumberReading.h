#pragma once
// The one reader of number texts outside expressions (the measurement and
// loan tools' input fields): the expression engine's literal reader with the
// syntax that needs a digit, "." as the decimal point, and blanks around.
//
// Accepted: surrounding blanks (codes 0 to 32), an optional sign, digits with
// at most one decimal point (at least one digit in all), and optionally "E" or
// "e" with an optional sign and at least one digit. "5." and ".5" are numbers;
// "", ".", "1.2.3", "1E", "1,5" and "PI" are not, nor is a value beyond the
// extended range (values below it become 0 or denormal).
#include <optional>
#include <string_view>

namespace qhsheet {

// The value of `text`, correctly rounded to the extended format.
std::optional<long double> ReadNumber(std::string_view text);

} // namespace qhsheet
