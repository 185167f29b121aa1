#include "shell/texts.h"

#include "platform/dialogkit.h"
#include "platform/printpreview.h"
#include "platform/printprogress.h"

namespace shell {

namespace {
Texts current;
}

const Texts& T = current;

void fillTexts(const QString& language, const QString& version)
{
    // Only "MK" exists; another code (or "mk", "MK ") would otherwise leave every window blank.
    Q_UNUSED(language);
    current = macedonianTexts(version);
    platform::setDialogTexts({current.CTITDODAJNOVZAPIS, current.CTITEDITIRAJZAPIS, current.CCAPTIONPOTVRDI,
                              current.CTOOLTIPPOTVRDI, current.CCAPTIONOTKAZI, current.CTOOLTIPOTKAZI,
                              current.CCAPTIONDA, current.CCAPTIONNE});
    platform::setPrintTexts({current.CVALUESTRANICAOD, current.CCAPTIONOTKAZI,
                             current.CPORPECATENJEOTKAZANO, current.CPORPDFOTKAZAN});
    const Texts& t = current;
    platform::setPreviewTexts({
        .title = t.CTITPREGLEDPECATENJE, .pages = t.CVALUELBLSTRANIZAPECATENJE,
        .first = t.CCAPTIONPRVASTRANA, .firstTip = t.CTOOLTIPPRVASTRANA,
        .previous = t.CCAPTIONPRETHODNASTRANA, .previousTip = t.CTOOLTIPPRETHODNASTRANA,
        .next = t.CCAPTIONSLEDNASTRANA, .nextTip = t.CTOOLTIPSLEDNASTRANA,
        .last = t.CCAPTIONPOSLEDNASTRANA, .lastTip = t.CTOOLTIPPOSLEDNASTRANA,
        .page = t.CTOOLTIPSTRANA, .ofPages = t.CVALUEODSTRANI,
        .zoomOut = t.CTOOLTIPNAMALI, .zoomIn = t.CTOOLTIPZGOLEMI,
        .wholePage = t.CCAPTIONCELASTRANA, .wholePageTip = t.CTOOLTIPCELASTRANA,
        .pageWidth = t.CCAPTIONSIRINA, .pageWidthTip = t.CTOOLTIPSIRINA,
        .paper = t.CVALUELBLHARTIJA, .portrait = t.COPTPORTRET, .landscape = t.COPTPEJZAZ,
        .print = t.CCAPTIONPECATI, .printTip = t.CTOOLTIPPECATINAPECATAR,
        .close = t.CCAPTIONZATVORI, .closeTip = t.CTOOLTIPZATVORIPREGLED,
        .printing = t.CPORPECATENJE, .printFailed = t.CPORNEMOZEPECATI,
    });
}

QList<std::pair<QString, const QString*>> textEntries(const Texts& t)
{
    // The name is spelt once, by the macro, so it cannot drift from the member it names.
#define E(key) std::pair<QString, const QString*>{QStringLiteral(#key), &t.key}
    return {
        // Every text member of Texts in declaration order, listed by the build from texts.h.
#include "textentries.inc"
    };
#undef E
}

} // namespace shell
