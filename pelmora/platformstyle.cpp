#include "platformstyle.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <optional>

namespace {

// The platform's style (Fusion on Linux) with the rules the forms need of it;
// everything else is the platform's style as it is.
//
// The forms give a check box or radio button the width its caption takes in
// the Windows style, where the caption starts 18 px from the box's left edge
// (at 96 dpi). Fusion draws a larger indicator and gap, and would cut those
// captions by two or three pixels: the gap after the indicator is narrowed to
// make up for it.
//
// A style sheet that gives a slider or a spin box a transparent background
// (a frame's sheet without a selector reaches every control inside it) makes
// the palette's window, button and base colours transparent. Fusion draws the
// groove, the handle, the tick marks and the arrow buttons in shades of those
// colours, which lose the transparency: they come out black. Such a control
// is drawn with the application's colours for those roles, as it is under
// any other sheet; the sheet's transparent background is the style sheet's to
// draw, and stays. The radio button's circle and the check box's box are
// drawn from the same roles: under such a sheet an unchecked one would not
// show at all, only the dot or tick of a checked one. They too are drawn
// with the application's colours; the caption's background stays the sheet's.
// A push button whose sheet leaves it the platform's bevel (no border,
// border image or rounded corners of its own) has that bevel drawn from the
// same roles: under a transparent sheet it comes out black, and a dark
// caption on it can hardly be read. Its bevel too is drawn with the
// application's colours. A sheet that draws the button itself never asks
// for the bevel, and keeps its look, an opaque background of its own too.
class PlatformRulesStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        constexpr int windowsCaptionStart = 18;
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) {
            const PixelMetric indicator =
                metric == PM_CheckBoxLabelSpacing ? PM_IndicatorWidth : PM_ExclusiveIndicatorWidth;
            const int spacing =
                windowsCaptionStart - baseStyle()->pixelMetric(indicator, option, widget);
            return qBound(2, spacing, QProxyStyle::pixelMetric(metric, option, widget));
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto draw = [&](const QStyleOptionComplex *opaque) {
            QProxyStyle::drawComplexControl(control, opaque, painter, widget);
        };
        const bool drawn =
            (control == CC_Slider && drawnOpaque<QStyleOptionSlider>(option, widget, draw))
            || (control == CC_SpinBox && drawnOpaque<QStyleOptionSpinBox>(option, widget, draw));
        if (!drawn)
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                       QPainter *painter, const QWidget *widget) const override
    {
        const auto draw = [&](const QStyleOption *opaque) {
            QProxyStyle::drawPrimitive(element, opaque, painter, widget);
        };
        const bool indicator =
            element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
        // Fusion draws a combo box's frame with the same primitive: only a
        // push button's bevel is meant here.
        const bool bevel =
            element == PE_PanelButtonCommand && qobject_cast<const QPushButton *>(widget);
        if (!(indicator || bevel) || !drawnOpaque<QStyleOptionButton>(option, widget, draw))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Draws with `draw` a copy of the option in opaque colours when its
    // palette has transparent ones; false (nothing drawn) when it has none.
    template <class Option, class Draw>
    bool drawnOpaque(const QStyleOption *option, const QWidget *widget, const Draw &draw) const
    {
        const auto *own = qstyleoption_cast<const Option *>(option);
        const QPalette *colours = own ? opaqueColours(own->palette, widget) : nullptr;
        if (!colours)
            return false;
        Option opaque(*own);
        opaque.palette = *colours;
        draw(&opaque);
        return true;
    }

    // The palette with the application's colours where its window, button or
    // base colour is transparent; null when none is. Kept per palette: Fusion
    // caches its drawings under the palette's key, and a fresh copy at each
    // repaint would fill the pixmap cache with drawings never used again.
    const QPalette *opaqueColours(const QPalette &palette, const QWidget *widget) const
    {
        static constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                                          QPalette::Disabled};
        static constexpr QPalette::ColorRole roles[] = {QPalette::Window, QPalette::Button,
                                                        QPalette::Base};
        const QPalette application =
            widget ? QApplication::palette(widget) : QApplication::palette();
        const QPair<qint64, qint64> key(palette.cacheKey(), application.cacheKey());
        if (const auto kept = keptPalettes.constFind(key); kept != keptPalettes.constEnd())
            return kept->has_value() ? &**kept : nullptr;
        std::optional<QPalette> colours;
        for (QPalette::ColorGroup group : groups) {
            for (QPalette::ColorRole role : roles) {
                if (palette.color(group, role).alpha() != 0)
                    continue;
                if (!colours)
                    colours = palette;
                colours->setBrush(group, role, application.brush(group, role));
            }
        }
        // A handful of palettes in a run; a bound all the same.
        if (keptPalettes.size() >= 64)
            keptPalettes.clear();
        const auto kept = keptPalettes.insert(key, colours);
        return kept->has_value() ? &**kept : nullptr;
    }

    mutable QHash<QPair<qint64, qint64>, std::optional<QPalette>> keptPalettes;
};

} // namespace

void installPlatformStyle()
{
    static bool installed = false;
    // Without a GUI application there are no styles yet; the next call (from
    // the window's construction) does the work.
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    if (QStyle *platform = QStyleFactory::create(QApplication::style()->objectName()))
        QApplication::setStyle(new PlatformRulesStyle(platform));
}
