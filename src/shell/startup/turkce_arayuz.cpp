/*
 * Installs Qt's Turkish texts and the program icon on construction and undoes both on destruction.
 */
#include "shell/startup/turkce_arayuz.h"

#include "shell/mainform/button_pictures.h"

#include <QApplication>
#include <QLibraryInfo>

TurkceArayuz::TurkceArayuz() : oncekiSimge_(QApplication::windowIcon()) {
    // The translator is installed only if its file loaded; otherwise the removal in the destructor
    // finds nothing to remove.
    yuklendi_ = qtCevirisi_.load(QStringLiteral("qtbase_tr"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qtCevirisi_);
    QApplication::setWindowIcon(ProgramSimgesi());
}

TurkceArayuz::~TurkceArayuz() {
    QCoreApplication::removeTranslator(&qtCevirisi_);
    QApplication::setWindowIcon(oncekiSimge_);
}
