#pragma once
// Text read from files and standard input: UTF-8, or, when the bytes are not
// valid UTF-8, GB18030 (the code page of the lite edition's history files and
// of texts written on a Chinese Windows system).
#include <QByteArrayView>
#include <QString>

QString DecodeConsoleText(QByteArrayView bytes);
