#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology reads of the program's single-line fields. Qt's
// own interface for a line edit reports a text attribute run that is empty
// at every offset, which Orca merges into one run one character short, so a
// value such as "0.97" is spoken "0.9"; the interface here has one run over
// the whole text and is otherwise the same. A spin field (the vertex, edge
// and angle fields) is a spin button with a value: its current value, limits
// and increment.
//
// A factory for QAccessible::installFactory: answers for QLineEdit and
// SpinField, and leaves every other class, and a field that hides its text,
// to the next factory.
QAccessibleInterface* AccessibleFieldFactory(const QString& className, QObject* object);

// Installs the factory, once.
void InstallAccessibleFields();
