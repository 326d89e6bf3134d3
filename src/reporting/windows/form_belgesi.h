#pragma once

#include "reporting/formlar.h"

#include <QList>
#include <QString>
#include <functional>

class QMenu;
namespace ormo::report {
class DocumentReport;
}

// The printing menu of a form type: one entry per form (Formadi), a disabled line and the
// disabled hint. Choosing an entry reads the form again and hands it over; a form that is gone
// gives "Tanımlı Form Bulunamadı !..".
void FormMenusuDoldur(QMenu& Menu, int Formtip, const QString& Ipucu,
                      const std::function<void(const FormKaydi&)>& Secildi);
// The same over several form types, type by type.
void FormMenusuDoldur(QMenu& Menu, const QList<int>& Formtipler, const QString& Ipucu,
                      const std::function<void(const FormKaydi&)>& Secildi);
// Loads a form's document with the program's connections behind the roles "company",
// "temporary" and "till" and the report variables of the session (SirketAdi, Kullanici); false
// after a message when the file is missing or unreadable.
bool BelgeYukle(ormo::report::DocumentReport& Belge, const FormKaydi& Form);
// The same for a document file found by its own caller's rule.
bool BelgeDosyasiYukle(ormo::report::DocumentReport& Belge, const QString& Dosya);
