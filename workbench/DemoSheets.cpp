/*
 * Holds the three Help-menu sample sheets as fixed line lists. Each function builds its list once,
 * in a function-local static that C++ initialises on the first call even across threads, and
 * returns a const reference that stays valid until the program ends. Within a line, the text after
 * an apostrophe annotates it. Every sheet ends with a blank line and the same apostrophe note.
 */
#include "DemoSheets.h"

namespace {
// The shared last line of every sheet; the two keys it names are the shortcuts of the two 计算 items
// of the File menu, F5 and F9.
const QString kPressCalculate = QStringLiteral("'请点击[计算]或者按[F5]或者按[F9]计算结果.");
}

const QStringList& DemoSimpleSheet() {
    // The empty QString gives a blank line between the expression and the note.
    static const QStringList lines = {
        QStringLiteral("1+2*3-6+2^3+9/3"),
        QString(),
        kPressCalculate,
    };
    return lines;
}

// After the first line, each line starts with an operator, so the sheet reads as one running
// expression spread over lines, with one operator, function or constant per line.
const QStringList& DemoOperatorsSheet() {
    static const QStringList lines = {
        QStringLiteral("'运算符计算"),
        QStringLiteral("1+2          '加法运算"),
        QStringLiteral("+3-4         '减法运算"),
        QStringLiteral("+5*6         '乘法运算"),
        QStringLiteral("+8/2         '除法运算"),
        QStringLiteral("+2^3         '乘方或开方运算,如2^3即乘方为8;如8^(1/3)即开方为2"),
        QStringLiteral("+(3 mod 2)   '求余运算"),
        QString(),
        QStringLiteral("'函数计算"),
        QStringLiteral("+20%         '百分号"),
        QStringLiteral("+sin(1)      '正弦"),
        QStringLiteral("+cos(1)      '余弦"),
        QStringLiteral("+tan(1)      '正切"),
        QStringLiteral("+cot(1)      '余切"),
        QStringLiteral("+sec(1)      '正割"),
        QStringLiteral("+csc(1)      '余割"),
        QStringLiteral("+arcsin(1)   '反正弦"),
        QStringLiteral("+arccos(1)   '反余弦"),
        QStringLiteral("+arctan(1)   '反正切"),
        QStringLiteral("+arccot(1)   '反余切"),
        QStringLiteral("+arcsec(1)   '反正割"),
        QStringLiteral("+arccsc(1)   '反余割"),
        QStringLiteral("+ln(1)       '以e为底的对数，其中e等于2.71828182845904523"),
        QStringLiteral("+log2(1)     '以2为底的对数"),
        QStringLiteral("+log10(1)    '以10为底的对数"),
        QStringLiteral("+logn(2,3)   '以参数1为底，参数2的对数，如Logn(2,3)即是以2为底，3的对数"),
        QStringLiteral("+exp(1)      '自然对数底数的幂。如Exp(1)，即结果为2.71828182845905"),
        QStringLiteral("+sqr(3)      '平方，如Sqr(3)，即结果为9"),
        QStringLiteral("+sqrt(9)     '开方，如Sqrt(9)，即结果为3"),
        QStringLiteral("+trunc(5.33) '取整数，完全舍去小数，即使为0.99的小数，依然舍去"),
        QStringLiteral("+power(2,3)  '指定某数的指定乘方运算，如Power(2,3)，即结果为8，为2的3次方"),
        QStringLiteral(
            "+power(2,1/3)'指定某数的指定开方运算，如Power(8,1/3)，即结果为2，为8的开3次方"),
        QStringLiteral("+min(2,3)    '从两个数中取出最小的一个数，如Min(2,3)，即结果为2"),
        QStringLiteral("+max(2,3)    '从两个数中取出最大的一个数，如Min(2,3)，即结果为3"),
        QStringLiteral("+abs(-2)     '取出该数的绝对值，如Abs(-2)，即结果为2"),
        QStringLiteral("+int(1.23)   '取出数值的整数部分，如Int(1.23)，即结果为1"),
        QStringLiteral("+ceil(2.2)   '取出大于指定数的最小整数，如ceil(2.2)，即结果为3"),
        QStringLiteral("+floor(2.2)  '取出小于指定数的最大整数，如floor(2.2)，即结果为2"),
        QString(),
        QStringLiteral("'常量"),
        QStringLiteral("+PI          '圆周率，其值为3.14159265358979324"),
        QStringLiteral("+LE          '自然对数的底数，其值为2.71828182845904523"),
        QString(),
        kPressCalculate,
    };
    return lines;
}

// Prices, one per line; the leading '+' on each following line adds them into one total.
const QStringList& DemoComputerPartsSheet() {
    static const QStringList lines = {
        QStringLiteral("1390     'CPU "),
        QStringLiteral("+1090    '主板"),
        QStringLiteral("+1180    '显卡"),
        QStringLiteral("+615     '硬盘"),
        QStringLiteral("+510     '内存"),
        QStringLiteral("+1080    '显示器"),
        QStringLiteral("+133     '光驱"),
        QStringLiteral("+260     '机箱"),
        QStringLiteral("+30      '键盘"),
        QStringLiteral("+30      '鼠标"),
        QString(),
        kPressCalculate,
    };
    return lines;
}
