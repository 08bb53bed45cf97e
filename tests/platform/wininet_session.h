// A WinINet session for the stand-in's tests, trusting a certificate authority made for
// the test, and a helper that fetches a URL the way the framework does.
#pragma once
#include <gtest/gtest.h>
#include <wininet.h>
#include <wininet/testing.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <aihost/local_http_server.h>

class WinInetSession : public ::testing::Test {
protected:
    void SetUp() override {
        wininet::testing::trustCertificateAuthority(authority.certificatePem());
        session = InternetOpenW(L"Test Agent/1.0", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        ASSERT_NE(session, nullptr);
    }
    void TearDown() override {
        if (session != nullptr) InternetCloseHandle(session);
        wininet::testing::reset();
    }

    static std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

    struct Fetched {
        DWORD error = 0;  // of the open, else of the read that failed
        bool opened = false;
        std::string body;
    };

    // Opens the URL and reads its body to the end or to the first failing read.
    Fetched fetch(const std::string& url, DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE) {
        Fetched fetched;
        const HINTERNET file = InternetOpenUrlW(session, wide(url).c_str(), nullptr, 0, flags, 0);
        if (file == nullptr) {
            fetched.error = GetLastError();
            return fetched;
        }
        fetched.opened = true;
        std::string buffer(65536, '\0');
        for (DWORD read = 0;; fetched.body.append(buffer.data(), read)) {
            if (!InternetReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read)) {
                fetched.error = GetLastError();
                break;
            }
            if (read == 0) break;
        }
        EXPECT_TRUE(InternetCloseHandle(file));
        return fetched;
    }

    // Fetches the URL on another thread while `meanwhile` runs on this one. A request still
    // running 10 s (real time) later fails the test and is cancelled by closing the session.
    Fetched fetchWhile(const std::string& url, const std::function<void()>& meanwhile) {
        std::promise<Fetched> result;
        std::future<Fetched> done = result.get_future();
        std::thread worker([&] { result.set_value(fetch(url)); });
        meanwhile();
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the request did not end";
            InternetCloseHandle(session);
            session = nullptr;
        }
        worker.join();
        return done.get();
    }

    aihost::tls::Authority authority;
    // The name and address a certificate for the test server carries.
    const std::string localNames = "DNS:localhost,IP:127.0.0.1";
    HINTERNET session = nullptr;
};
