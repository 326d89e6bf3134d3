#pragma once

#include "platform/report/prepared_report.h"

#include <QString>
#include <memory>

namespace ormo::report {

// Names of the barcode types a layout may ask for: code128, ean13, ean8, upca, code39, itf14,
// qr, datamatrix, pdf417.
QStringList barcodeTypes();

// Encodes `data` through the barcode library. On a refusal (an unknown type, data the type
// cannot hold) returns null and sets `error` to the library's reason.
std::shared_ptr<const BarcodeShape> makeBarcode(const QString& type, const QString& data,
                                                bool showText, QString* error);

} // namespace ormo::report
