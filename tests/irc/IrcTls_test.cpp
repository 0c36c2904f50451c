#include "irc/IrcChatClient.h"
#include "irc/IrcConnection.h"
#include "irc/IrcOptions.h"

#include "irc/support/ScriptedIrcServer.h"
#include "support/WaitUntil.h"

#include <QSslKey>
#include <QSslSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A self-signed certificate for 127.0.0.1, made for this test only; no one trusts it.
const char SelfSignedCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDHDCCAgSgAwIBAgIUOBxoCHS64TZpHYn0bdtSxjV9fGQwDQYJKoZIhvcNAQEL\n"
    "BQAwFDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwODAwMDMyMVoYDzIxMjYx\n"
    "MTE0MDAwMzIxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwggEiMA0GCSqGSIb3DQEB\n"
    "AQUAA4IBDwAwggEKAoIBAQDApbH7p+87QsbcxQE/HHeVLNFehuXm6NVpZWAXZqBI\n"
    "Zz8HSS7rPvic0MhqbrytWSUq8JFc4JWLkCKLz8jPzJ0nCW7RJOdRvfUPuGM+yy8S\n"
    "aC7ls6Rkz4Wa86Y+LzEZcyF9vwFC77cPyYwNCCf6DyShH+O6sfBevW7DuyrztFkO\n"
    "iDwKSlgQugwdiKZyYu5eHBANHuqRgegypwUfe5dARRTx5Y4lcgy5ZNnR9SS+/88E\n"
    "QOjjZNnZ1BcV3Vv9sCfHjL+iMHVxCfs5gw6P34mrzzQWcaJJXm3Z0+BkSWP+LRXN\n"
    "/6DoKv7hbZJr4eyMbiMhbZlGAZsmVvZXZimYareUDlQLAgMBAAGjZDBiMB0GA1Ud\n"
    "DgQWBBTFED5XlucY8J9uy1VdjZ7cxj24TTAfBgNVHSMEGDAWgBTFED5XlucY8J9u\n"
    "y1VdjZ7cxj24TTAPBgNVHRMBAf8EBTADAQH/MA8GA1UdEQQIMAaHBH8AAAEwDQYJ\n"
    "KoZIhvcNAQELBQADggEBAAWGP2sDzzFMimDgj0szoFSiwy8o6wQHjFcy+8gwp2X0\n"
    "IrOkyI1UfHk6wM62SuvydrbOlk0Rse/N4xatIAN5dxumyAG1ElTSGC8C854SVPa9\n"
    "nEfGcHM37picpabG35XdHFZgTsh7axa+len/IVjEpDT6UA4eewhvUciJyaFmRpEW\n"
    "6boOH/mxgWbg8rIKlI8CjQhlYsV+rZEr5fih+iHRPSWOA/GBQ/vaD0kIJAawV9Zb\n"
    "Q5cSj1NoNDcdvaz6wm2z2JAJcg4t2Gw366IlEOjAVLKnmf/xb2p/OSw0j2poS3TB\n"
    "rouXHEGGPp6c6L8PHuSFbvexEiH2sB65ZLMawtnEzso=\n"
    "-----END CERTIFICATE-----\n";
const char SelfSignedKey[] = "-----BEGIN PRIVATE KEY-----\n"
                             "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQDApbH7p+87Qsbc\n"
                             "xQE/HHeVLNFehuXm6NVpZWAXZqBIZz8HSS7rPvic0MhqbrytWSUq8JFc4JWLkCKL\n"
                             "z8jPzJ0nCW7RJOdRvfUPuGM+yy8SaC7ls6Rkz4Wa86Y+LzEZcyF9vwFC77cPyYwN\n"
                             "CCf6DyShH+O6sfBevW7DuyrztFkOiDwKSlgQugwdiKZyYu5eHBANHuqRgegypwUf\n"
                             "e5dARRTx5Y4lcgy5ZNnR9SS+/88EQOjjZNnZ1BcV3Vv9sCfHjL+iMHVxCfs5gw6P\n"
                             "34mrzzQWcaJJXm3Z0+BkSWP+LRXN/6DoKv7hbZJr4eyMbiMhbZlGAZsmVvZXZimY\n"
                             "areUDlQLAgMBAAECggEAWFlE/DQCh0tzFtk0XqSoBN5GcJLuCY07HjhTLrguhrXu\n"
                             "1mEOJu28p3Iqj4EUf21UGdK034LRom0qIrNalU3xvm7ZhwnlGfxDUH/P6ALXphno\n"
                             "dAiEOoVfcPYPhhIvcsv1jo0Tv4ZfDlrwoyNb7haWxlvxHPQw18oJa7NBGf3aH8q3\n"
                             "4rvpB/arjKtOfUM++LTW/BM7TdjZZU1WSln8oBVZ/IZ1yAB6jSBHRAVgO4t4FmvV\n"
                             "PuqKSeHRuUnZnKzJSXWO/oqGen8b9n/jXxUF/kZxk/O9Q7Dh59OJut6x3g1j5MAk\n"
                             "snifHUtoUhxebfjxwzwCV9gxgz8Tmf9qxny8cCLShQKBgQDmvZaJcDH1ZndArmT9\n"
                             "0dBtBo9ymU/l7cRt3T160tvHsBI8R6iW5/ww53/L5YCaFlVcG3b6HRNHxohKMewr\n"
                             "cAUEDPAnvyz0/DDnVyLPjx9mL+b2xfDrG3zRy+1kjlK+VQH1Xo4NDqenQwNYOJ2z\n"
                             "WgG3vBlpQiea9KpmGX518sdg7wKBgQDVvI6R/uvxxYCRTF+VSFkdP9J+lS51j8uT\n"
                             "WPtwnmeVu/a1LFAB9gb/i6pCpjK1k1UFioGrUQn6qL/KlI4114virYavHl43DYab\n"
                             "BLEDwtBm/fmfURrMyyWPlyIrgk7sFgmjQNPh25wjjwGf53V8++VYYaTk/JZLDXa+\n"
                             "UEwtfKzGpQKBgCqH56eNtqe1K2YQvyzJ79Eo1GgbOk73dK2LijmJhFlaawIRc1Hd\n"
                             "kO6yvSuoMfw1AaboqRWRJmyke5qxeQbIryP//oRVCMRfd+Qse44mo3MCgWAbPD0Z\n"
                             "4/gHzsoqMbZDlQjVVPmzKdP61jL8vJTCkm57jXOJbiNx1bbcHCNBjN6hAoGBALlE\n"
                             "wLB8sDjaYh+QfCoClHxuHh/rYGI3Stdmgk2UgWWhkLBqwM9yW46XmfY76ijKlSBA\n"
                             "dzXxAR1tuRH4w2yYcoECuYSCZliCOPOWlXoVHGCqNf6LZxet39kfwFbGlXK/h4sj\n"
                             "Xoagvi90fowFLiowjxSVT0HOUNitywgcwmuLbpihAoGAX5BRb+AhHGVMS0AM6RNF\n"
                             "RCr7bG/K77MHoRYnaZwEuQVYsQnNmK5nWZVd92A3Tbx3F3Iw5Rqn/O19ur7SAdOa\n"
                             "BMOCX7s3hmRKgl3yL9+S4Zh1MvhFZO0J6sADGnxoFsWdJPFHHA5UelUAnZMZfTuJ\n"
                             "oOZ2MnF8mKpr0feInMhwXUc=\n"
                             "-----END PRIVATE KEY-----\n";

// Serves the certificate above, asking the client for none.
QSslConfiguration ServerTls()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(QByteArray(SelfSignedCertificate)));
    config.setPrivateKey(QSslKey(QByteArray(SelfSignedKey), QSsl::Rsa));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

IrcOptions Options(const QString& url, bool insecure)
{
    QStringList args{u"quillo-irc"_s, u"--nick"_s,          u"Host"_s, u"--reconnect-min"_s,
                     u"50"_s,         u"--reconnect-max"_s, u"100"_s};
    if (insecure)
        args.append(u"--insecure"_s);
    args.append(url);
    return *IrcOptions::Parse(args, QProcessEnvironment(), nullptr);
}

} // namespace

TEST(IrcTls, AnUntrustedCertificateIsRefusedUnlessTheHostTurnsTheCheckOff)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    {
        ScriptedIrcServer server(ServerTls());
        const IrcOptions options = Options(server.Url(), false);
        IrcConnection connection(options);
        connection.Start();
        // It keeps trying, and never says a word over the untrusted link.
        ASSERT_TRUE(WaitUntil([&] { return server.Handshakes() >= 3; }));
        EXPECT_TRUE(server.Received().isEmpty()) << server.Received().constData();
        EXPECT_FALSE(connection.IsJoined());
    }
    {
        ScriptedIrcServer server(ServerTls());
        const IrcOptions options = Options(server.Url(), true);
        IrcConnection connection(options);
        connection.Start();
        ASSERT_TRUE(WaitUntil([&] { return server.Received().contains("USER quillo"); }));
        EXPECT_TRUE(server.Received().startsWith("CAP LS 302\r\nNICK Host\r\n"));
    }
}
