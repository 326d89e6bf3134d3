#pragma once

#include <functional>

class QWidget;

// What the invoice list's "Lbs Xml Dosyası Oluştur" does with invoice Sirano, installed by the
// data-exchange windows; until one is installed the user is told the part is not available.
using LbsXmlYazici = std::function<void(QWidget* parent, int Sirano)>;
void LbsXmlYaziciKur(LbsXmlYazici Yazici);
void LbsXmlYaz(QWidget* parent, int Sirano);
