#pragma once
// The three sample sheets of the Help menu, line by line.
#include <QStringList>

const QStringList& DemoSimpleSheet();        // "简单计算"
const QStringList& DemoOperatorsSheet();     // "复杂运算"
const QStringList& DemoComputerPartsSheet(); // "计算机配件"
