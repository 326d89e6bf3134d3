#pragma once

class QPrintPreviewWidget;

// Whether the preview, as it stands, shows the top of its first page: what opens a report,
// with nobody scrolling to it first.
bool showsTopOfFirstPage(QPrintPreviewWidget& preview);
