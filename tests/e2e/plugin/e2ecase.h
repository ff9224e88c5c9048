#pragma once
// End-to-end cases run inside the real program (loaded through KORVAN_TEST_PLUGIN). Each case is
// a QtTest object registered under a name; the runner suite picks one with KORVAN_E2E_CASE.

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace E2E {

using CaseFactory = std::function<QObject*()>;

// Registers a case at static initialisation (see E2E_CASE).
bool RegisterCase(const char* name, CaseFactory factory);

// The program's visible top-level window whose class is className (or any visible top-level
// window when className is empty), or null.
QWidget* TopLevel(const char* className = nullptr);

// The path of a fixture or document handed over by the runner (KORVAN_E2E_<key>).
QString Argument(const char* key);

} // namespace E2E

#define E2E_CASE(Name, Class)                                                                                \
    static const bool e2eRegistered##Class = E2E::RegisterCase(Name, [] { return new Class; })
