#pragma once

class QPrintPreviewWidget;

// Whether the preview shows ink where it stands now: the text of a page drawn in its visible
// part, with nobody scrolling to it first.
bool showsInk(QPrintPreviewWidget& preview);
