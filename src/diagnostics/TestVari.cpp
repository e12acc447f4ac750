// SPDX-License-Identifier: LicenseRef-Proprietary
#include "diagnostics/TestVari.h"

namespace {
std::unique_ptr<TestVari> &istanza()
{
    static std::unique_ptr<TestVari> slot;
    return slot;
}
} // namespace

TestVari &TestVari::getInstance()
{
    if (!istanza())
        istanza() = std::make_unique<TestVari>();
    return *istanza();
}

bool TestVari::isInstallato()
{
    return bool(istanza());
}

void TestVari::setInstance(std::unique_ptr<TestVari> hook)
{
    istanza() = std::move(hook);
}

void TestVari::resetPerTest()
{
    istanza().reset();
}

TestVari &TestOrvan::getInstance()
{
    if (!istanza())
        istanza() = std::make_unique<TestOrvan>();
    return *istanza();
}
