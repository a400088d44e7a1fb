#pragma once
// Measurement conversion: a quantity times the factor of one of 42 fixed
// conversions between metric, imperial and traditional Chinese units.
//
// Data flow: number text -> qhRealText::ExtendedFromText (80-bit) -> times the
// entry's Factor in extended precision -> qhRealText::FormatGeneral with 15
// significant digits -> result text. The factors are rounded approximations used
// exactly as listed; the two directions of a pair are not reciprocals. Three
// rows carry the legal definitions instead (1 nautical mile = 1852 m, 1 imperial
// pint = 568.26125 mL): their rounded figures (0.0005, 0.002, 500) were 7 to 14
// percent off, where every other factor is within half a percent.
#include "RealText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qhMeasurement {

struct MeasConvType {
    std::string_view Title; // source unit, " ==> ", target unit
    double Factor;
};

inline constexpr std::array<MeasConvType, 42> kConversions = {{
    {"毫米 ==> 英寸", 0.0394},
    {"英寸 ==> 毫米", 25.4001},
    {"米 ==> 码", 1.0936},
    {"码 ==> 米", 0.9144},
    {"米 ==> 英尺", 3.2808},
    {"英尺 ==> 米", 0.3048},
    {"公里 ==> 英里", 0.6214},
    {"英里 ==> 公里", 1.6093},
    {"海里 ==> 英里", 1.15},
    {"英里 ==> 海里", 0.8696},
    {"海里 ==> 米", 1852},
    {"米 ==> 海里", 1 / 1852.0},
    {"平方厘米 ==> 平方英寸", 0.155},
    {"平方英寸 ==> 平方厘米", 6.4516},
    {"平方米 ==> 平方码", 1.196},
    {"平方码 ==> 平方米", 0.8361},
    {"公亩 ==> 平方米", 100},
    {"平方米 ==> 公亩", 0.01},
    {"公亩 ==> 平方码", 119.6},
    {"平方码 ==> 公亩", 0.0084},
    {"公顷 ==> 公亩", 100},
    {"公亩 ==> 公顷", 0.01},
    {"公顷 ==> 英亩", 2.471},
    {"英亩 ==> 公顷", 0.4047},
    {"亩 ==> 平方米", 666.6667},
    {"平方米 ==> 亩", 0.0015},
    {"平方公里 ==> 平方英里", 0.386},
    {"平方英里 ==> 平方公里", 2.5907},
    {"立方厘米 ==> 立方英寸", 0.061},
    {"立方英寸 ==> 立方厘米", 16.3934},
    {"立方米 ==> 立方码", 1.308},
    {"立方码 ==> 立方米", 0.7645},
    {"毫升 ==> 英制品脱", 1 / 568.26125},
    {"英制品脱 ==> 毫升", 568.26125},
    {"升 ==> 品脱", 1.76},
    {"品脱 ==> 升", 0.5682},
    {"升 ==> 加仑", 0.22},
    {"加仑 ==> 升", 4.5455},
    {"千克 ==> 磅", 2.205},
    {"磅 ==> 千克", 0.4535},
    {"千克 ==> 盎司", 35.27},
    {"盎司 ==> 千克", 0.0284},
}};

// Significant digits of a result.
inline constexpr int kResultDigits = 15;

// The platform's texts for the two ways a conversion can fail.
namespace Messages {
// "'%s' is not a valid floating point value", with `text` in place of %s; a text
// longer than kLongestQuotedText characters is shown by its start and end around
// "...", so the message fits on the screen.
std::string NotAValidNumber(std::string_view text);
inline constexpr std::size_t kLongestQuotedText = 64;
inline constexpr std::string_view kOverflow = qhRealText::kOverflowMessage;
} // namespace Messages

// The result text, or the error message (the result is then empty).
struct ConversionResult {
    std::string text;
    std::string error;
};

// `numberText` (UTF-8) times the factor of entry `index` (which must be below 42).
ConversionResult ConvertMeasurement(std::size_t index, std::string_view numberText);

// The key filter of the number box: digits, the point and backspace pass.
bool PassesNumberKey(char16_t key);

} // namespace qhMeasurement
