#pragma once
// Language texts, the chosen font and help tips applied to widgets. A widget or action names
// its caption key in the dynamic property "langKey" and its tool-tip key in "toolTipKey"
// (section "OTHER"); its quick-help name in "helpTag".

#include <QString>

class QObject;
class QWidget;

namespace hrx {

inline constexpr char LangKeyProperty[] = "langKey";
inline constexpr char ToolTipKeyProperty[] = "toolTipKey";
inline constexpr char HelpTagProperty[] = "helpTag";

// Gives a widget or action its caption key, for a window that LoadFormLanguage translates
// whole right after.
void TagLangKey(QObject* object, int key);
// Translates a window and everything in it by their keys and applies the chosen font. Objects
// without a key keep their texts.
void LoadFormLanguage(QWidget* window);
// The window and its children take the font name Program().SoftFont (size and style stay);
// an empty name leaves the platform's font.
void SetFormFont(QWidget* window);
// The captions of the window's buttons named "CommandOK" and "CommandCancel".
void SetOKCancelCaptions(QWidget* window);
// The help tip of a widget, from the help tags of the widget and its containers up to its
// window.
void ShowControlHelpTip(QWidget* widget);

} // namespace hrx
