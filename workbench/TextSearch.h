#pragma once
// Forward search in a plain text, as the Find and Replace commands use it.
#include <QString>

struct SearchOptions {
    bool matchCase = false; // otherwise letters compare without regard to case
    bool wholeWord = false; // a match may not continue a word on either side
};

// First position >= `from` where `needle` occurs in `text`, or -1. An empty
// needle finds nothing.
int FindForward(const QString& text, const QString& needle, int from, SearchOptions options);

// Replace-one's comparison of the selection with the find text: exact with
// matchCase, otherwise after lower-casing the ASCII letters A to Z of both.
bool SelectionMatches(const QString& selection, const QString& findText, bool matchCase);
