// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The spacing of the screens, in logical pixels: gaps between items, paddings and margins.
class Spacing
{
    Q_GADGET
    QML_VALUE_TYPE(spacing)
    Q_PROPERTY(int hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(int tiny MEMBER tiny CONSTANT)
    Q_PROPERTY(int xsmall MEMBER xsmall CONSTANT)
    Q_PROPERTY(int small MEMBER small CONSTANT)
    Q_PROPERTY(int medium MEMBER medium CONSTANT)
    Q_PROPERTY(int regular MEMBER regular CONSTANT)
    Q_PROPERTY(int large MEMBER large CONSTANT)
    Q_PROPERTY(int inset MEMBER inset CONSTANT)
    Q_PROPERTY(int xlarge MEMBER xlarge CONSTANT)
    Q_PROPERTY(int wide MEMBER wide CONSTANT)
    Q_PROPERTY(int xxlarge MEMBER xxlarge CONSTANT)
    Q_PROPERTY(int page MEMBER page CONSTANT)

public:
    int hairline = 1;
    int tiny = 2;
    int xsmall = 4;
    int small = 6;
    int medium = 8;
    int regular = 10;
    int large = 12;
    // The padding of a card or a panel's content.
    int inset = 14;
    int xlarge = 16;
    int wide = 18;
    int xxlarge = 20;
    // The margin of a page's content, and of a dialog from the window's edges.
    int page = 24;
};

// The sizes of the controls, in logical pixels, so that every screen's buttons, fields and menus
// match: icon buttons come in three sizes, each with its icon's size.
class ControlSizes
{
    Q_GADGET
    QML_VALUE_TYPE(controlSizes)
    Q_PROPERTY(int iconButton MEMBER iconButton CONSTANT)
    Q_PROPERTY(int iconButtonIcon MEMBER iconButtonIcon CONSTANT)
    Q_PROPERTY(int compactIconButton MEMBER compactIconButton CONSTANT)
    Q_PROPERTY(int compactIconButtonIcon MEMBER compactIconButtonIcon CONSTANT)
    Q_PROPERTY(int smallIconButton MEMBER smallIconButton CONSTANT)
    Q_PROPERTY(int smallIconButtonIcon MEMBER smallIconButtonIcon CONSTANT)
    Q_PROPERTY(int button MEMBER button CONSTANT)
    Q_PROPERTY(int buttonMinimumWidth MEMBER buttonMinimumWidth CONSTANT)
    Q_PROPERTY(int field MEMBER field CONSTANT)
    Q_PROPERTY(int filterField MEMBER filterField CONSTANT)
    Q_PROPERTY(int segmented MEMBER segmented CONSTANT)
    Q_PROPERTY(int menuItem MEMBER menuItem CONSTANT)
    Q_PROPERTY(int chip MEMBER chip CONSTANT)
    Q_PROPERTY(int column MEMBER column CONSTANT)
    Q_PROPERTY(int columnHeader MEMBER columnHeader CONSTANT)
    Q_PROPERTY(int chart MEMBER chart CONSTANT)

public:
    // The top bar's and the cards' buttons.
    int iconButton = 40;
    int iconButtonIcon = 22;
    // A dialog's or a panel's header, a row of a list.
    int compactIconButton = 34;
    int compactIconButtonIcon = 20;
    // Inside a field or beside a line of text.
    int smallIconButton = 28;
    int smallIconButtonIcon = 16;
    int button = 38;
    int buttonMinimumWidth = 64;
    int field = 46;
    int filterField = 38;
    int segmented = 44;
    int menuItem = 40;
    // A tag chip or suggestion.
    int chip = 24;
    // A board column's width, and its header's height.
    int column = 284;
    int columnHeader = 52;
    // A chart's plot area on the Flow page.
    int chart = 220;
};

// The corner radii: small controls, buttons and fields, cards, the board's columns, dialogs.
class Radii
{
    Q_GADGET
    QML_VALUE_TYPE(radii)
    Q_PROPERTY(int mark MEMBER mark CONSTANT)
    Q_PROPERTY(int small MEMBER small CONSTANT)
    Q_PROPERTY(int medium MEMBER medium CONSTANT)
    Q_PROPERTY(int large MEMBER large CONSTANT)
    Q_PROPERTY(int column MEMBER column CONSTANT)
    Q_PROPERTY(int dialog MEMBER dialog CONSTANT)

public:
    // The fill behind a highlighted word.
    int mark = 3;
    int small = 8;
    int medium = 10;
    int large = 12;
    int column = 14;
    int dialog = 20;
};

// How long the screens' movements take, in milliseconds.
class Motion
{
    Q_GADGET
    QML_VALUE_TYPE(motion)
    Q_PROPERTY(int quick MEMBER quick CONSTANT)
    Q_PROPERTY(int fast MEMBER fast CONSTANT)
    Q_PROPERTY(int medium MEMBER medium CONSTANT)
    Q_PROPERTY(int panelIn MEMBER panelIn CONSTANT)
    Q_PROPERTY(int tooltipDelay MEMBER tooltipDelay CONSTANT)
    Q_PROPERTY(int messageMs MEMBER messageMs CONSTANT)
    Q_PROPERTY(int actionMessageMs MEMBER actionMessageMs CONSTANT)
    Q_PROPERTY(int savingNoticeDelay MEMBER savingNoticeDelay CONSTANT)
    Q_PROPERTY(int confirmationMs MEMBER confirmationMs CONSTANT)
    Q_PROPERTY(int frameMs MEMBER frameMs CONSTANT)
    Q_PROPERTY(int announceDelay MEMBER announceDelay CONSTANT)

public:
    int quick = 120;
    int fast = 150;
    int medium = 180;
    // A side panel sliding in (it slides out in `medium`).
    int panelIn = 220;
    int tooltipDelay = 500;
    // How long the message line shows a message.
    int messageMs = 4000;
    // A message with a button (Undo, Show): long enough to read it and reach the button, and
    // it waits while the pointer or the keyboard is on it.
    int actionMessageMs = 8000;
    // A write that takes longer than this shows "Saving…".
    int savingNoticeDelay = 400;
    // How long a small confirmation ("Copied!") stays.
    int confirmationMs = 2000;
    // One step of a movement the program drives itself (the board scrolling under a held card).
    int frameMs = 16;
    // A pause in typing after which a screen reader is told what it changed.
    int announceDelay = 700;
};

// The opacities colours are laid over surfaces with, from the faintest tint to a strong
// overlay: tints behind a colour's content, hovers, outlines, shadows, scrims, and muted marks.
class Opacities
{
    Q_GADGET
    QML_VALUE_TYPE(opacities)
    Q_PROPERTY(qreal faint MEMBER faint CONSTANT)
    Q_PROPERTY(qreal shade MEMBER shade CONSTANT)
    Q_PROPERTY(qreal wash MEMBER wash CONSTANT)
    Q_PROPERTY(qreal hover MEMBER hover CONSTANT)
    Q_PROPERTY(qreal soft MEMBER soft CONSTANT)
    Q_PROPERTY(qreal tint MEMBER tint CONSTANT)
    Q_PROPERTY(qreal medium MEMBER medium CONSTANT)
    Q_PROPERTY(qreal pressed MEMBER pressed CONSTANT)
    Q_PROPERTY(qreal sideShadow MEMBER sideShadow CONSTANT)
    Q_PROPERTY(qreal outline MEMBER outline CONSTANT)
    Q_PROPERTY(qreal shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(qreal subtle MEMBER subtle CONSTANT)
    Q_PROPERTY(qreal surface MEMBER surface CONSTANT)
    Q_PROPERTY(qreal muted MEMBER muted CONSTANT)
    Q_PROPERTY(qreal scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(qreal half MEMBER half CONSTANT)
    Q_PROPERTY(qreal secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(qreal strong MEMBER strong CONSTANT)
    Q_PROPERTY(qreal sideScrim MEMBER sideScrim CONSTANT)
    Q_PROPERTY(qreal placeholder MEMBER placeholder CONSTANT)

public:
    qreal faint = 0.05;
    qreal shade = 0.06;
    qreal wash = 0.07;
    qreal hover = 0.08;
    qreal soft = 0.1;
    qreal tint = 0.12;
    qreal medium = 0.15;
    qreal pressed = 0.16;
    // A side panel's shadow on the board beside it.
    qreal sideShadow = 0.18;
    qreal outline = 0.2;
    // A dialog's drop shadow.
    qreal shadow = 0.25;
    qreal subtle = 0.3;
    // A surface laid over the window's background (a column, a panel of details).
    qreal surface = 0.35;
    // Secondary marks and texts on a muted colour.
    qreal muted = 0.4;
    // Behind a modal dialog.
    qreal scrim = 0.45;
    qreal half = 0.5;
    qreal secondary = 0.6;
    qreal strong = 0.7;
    // Behind a side panel.
    qreal sideScrim = 0.25;
    // A card's place while it is dragged.
    qreal placeholder = 0.35;
};
