#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {

QString QtCatalogueLocale(int langIndex) {
    // By language index: English, Chinese, Traditional Chinese, German, Russian, Spanish.
    static const char16_t* const locales[] = {u"", u"zh_CN", u"zh_TW", u"de", u"ru", u"es"};
    if (langIndex < 1 || langIndex > 6) return {};
    return QString::fromUtf16(locales[langIndex - 1]);
}

bool InstallQtTranslations(int langIndex, const QString& folder) {
    if (!QCoreApplication::instance()) return false;
    // One catalogue at a time, as the application holds one language: the one installed last
    // is taken out before another goes in.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString locale = QtCatalogueLocale(langIndex);
    if (locale.isEmpty()) return false;
    const QString dir =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto translator = std::make_unique<QTranslator>();
    // "qt_<locale>" gathers the catalogues of Qt's modules (qtbase among them); where only the
    // module's own is there, that one serves.
    if (!translator->load(u"qt_"_s + locale, dir) && !translator->load(u"qtbase_"_s + locale, dir))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    installed = std::move(translator);
    return true;
}

} // namespace hrx
