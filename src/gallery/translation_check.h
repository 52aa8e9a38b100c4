// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QStringList>

class QQuickWindow;

// Under the pseudo-translation every text the program makes reads "⟦Šáýé ~~⟧": what is shown
// outside such brackets must be the user's own (task titles, names, folders) or a date.
namespace TranslationCheck {

// The words of texts that are the user's data, and of dates and numbers the locale writes.
QSet<QString> wordsOf(const QStringList &texts);

// Every text on screen in the window (labels, placeholders, names for screen readers) that
// holds a word neither translated nor in `allowed`.
QStringList untranslated(QQuickWindow *window, const QSet<QString> &allowed);

} // namespace TranslationCheck
