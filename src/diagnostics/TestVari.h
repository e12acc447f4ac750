// SPDX-License-Identifier: LicenseRef-Proprietary
#pragma once

#include <memory>

// The hidden diagnostic hook; the plain one does nothing.
class TestVari
{
public:
    virtual ~TestVari() = default;

    static TestVari &getInstance();
    static bool isInstallato();
    static void setInstance(std::unique_ptr<TestVari> hook);
    static void resetPerTest();

    virtual void esegui() {}
};

// The product's diagnostic hook.
class TestOrvan : public TestVari
{
public:
    static TestVari &getInstance();
};
