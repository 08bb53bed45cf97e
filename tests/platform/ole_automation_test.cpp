// BSTRs and VARIANTs, and making the browser object by class.
#include <windows.h>
#include <exdisp.h>
#include <objbase.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>

TEST(Bstr, KeepsItsLengthAndItsUnitsAndEndsInZero) {
    BSTR text = SysAllocString(L"svg");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(std::wstring(text), L"svg");

    // A length of its own: units after an embedded zero count, and null units are zeros.
    const wchar_t withZero[] = {L'a', 0, L'b'};
    BSTR counted = SysAllocStringLen(withZero, 3);
    EXPECT_EQ(SysStringLen(counted), 3u);
    EXPECT_EQ(counted[2], L'b');
    // SysAllocStringLen stores a terminator after the counted units, so index 3 is zero though the
    // length is 3.
    EXPECT_EQ(counted[3], 0);
    // A null source allocates the requested length filled with zeros.
    BSTR zeros = SysAllocStringLen(nullptr, 2);
    EXPECT_EQ(SysStringLen(zeros), 2u);
    EXPECT_EQ(zeros[0], 0);

    // A null source gives a null BSTR; a null BSTR has length 0 and may be passed to
    // SysFreeString.
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    SysFreeString(text);
    SysFreeString(counted);
    SysFreeString(zeros);
}

TEST(Variant, ClearingFreesWhatItHoldsAndEmptiesIt) {
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(L"owned");  // the leak check sees it unless cleared
    // Clearing frees the held BSTR and resets the type to VT_EMPTY.
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(CoCreateInstance, MakesOnlyTheBrowser) {
    void* object = nullptr;
    // The in-process browser class is created and its defaults probed: Silent starts false, there
    // is no document yet, and type information is not provided.
    ASSERT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2, &object), S_OK);
    auto* browser = static_cast<IWebBrowser2*>(object);
    VARIANT_BOOL silent = VARIANT_TRUE;
    EXPECT_EQ(browser->get_Silent(&silent), S_OK);
    EXPECT_EQ(silent, VARIANT_FALSE);
    VARIANT url;
    VariantInit(&url);
    EXPECT_EQ(browser->Navigate2(&url, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);  // not a text
    // Preset to a non-null value so the test sees the call writing null alongside S_FALSE.
    IDispatch* document = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(browser->get_Document(&document), S_FALSE);
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(browser->GetTypeInfoCount(nullptr), E_NOTIMPL);
    browser->Release();

    // An interface ID used as a class ID, a local-server context, an outer object for aggregation
    // and an unsupported interface each fail with their own code.
    EXPECT_EQ(CoCreateInstance(IID_IWebBrowser2, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_WebBrowser, reinterpret_cast<IUnknown*>(browser), CLSCTX_INPROC_SERVER,
                               IID_IUnknown, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IStream, &object), E_NOINTERFACE);
}
