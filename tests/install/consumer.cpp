/*
 * Reads a name from a small XML document and fires one event of an either-or expression, then
 * reports through the exit code whether both worked.
 */
#include <velmora/core/XmlHelper.h>
#include <velmora/scenario/Expression.h>

#include <cstdio>

int main() {
    Velmora::Helpers::XmlHelper document;
    document.load_string("<scenario><meta><name>Demo</name></meta></scenario>");
    Velmora::Expression expression;
    expression.CreateExpression("a|b");
    expression.EventFired("b", 0);
    const bool ok = document.CheckAndSetString("/scenario/meta/name", false) == "Demo" && expression.isSatisfied();
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
