#include "archive/TAblagedialekt.h"

#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool Ist_Server(const QString& Ort)
{
    return Ort.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || Ort.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString Dekodiert(QStringView Text)
{
    return QUrl::fromPercentEncoding(Text.toUtf8());
}

// A value in libpq's key='value' form.
QString Angefuehrt(QString Wert)
{
    Wert.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + Wert + QLatin1Char('\'');
}

// The parts of postgresql://benutzer:passwort@host:port/datenbank?schluessel=wert.
struct TServerort
{
    QString Host, Port, Datenbank, Benutzer, Passwort;
    std::vector<std::pair<QString, QString>> Optionen;
    bool Passwortteil = false; // where the password stands in the text
    qsizetype Passwort_Von = 0, Passwort_Bis = 0;
};

TServerort Zerlegen(const QString& Ort)
{
    TServerort S;
    const qsizetype Anfang = Ort.indexOf(QLatin1String("://")) + 3;
    qsizetype Ende = Ort.size();
    if (const qsizetype Frage = Ort.indexOf(QLatin1Char('?'), Anfang); Frage >= 0) {
        for (const QString& Paar : Ort.mid(Frage + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype Gleich = Paar.indexOf(QLatin1Char('='));
            if (Gleich <= 0)
                throw EAblagefehler(
                    QStringLiteral("Die Angabe \"%1\" in der Adresse der Ablage ist unvollständig.").arg(Paar));
            S.Optionen.emplace_back(Dekodiert(QStringView(Paar).left(Gleich)),
                                    Dekodiert(QStringView(Paar).mid(Gleich + 1)));
        }
        Ende = Frage;
    }
    if (const qsizetype Schraeg = Ort.indexOf(QLatin1Char('/'), Anfang); Schraeg >= 0 && Schraeg < Ende) {
        S.Datenbank = Dekodiert(QStringView(Ort).mid(Schraeg + 1, Ende - Schraeg - 1));
        Ende = Schraeg;
    }
    qsizetype Hostanfang = Anfang;
    if (const qsizetype At = Ort.lastIndexOf(QLatin1Char('@'), Ende - 1); At >= Anfang) {
        const QStringView Anmeldung = QStringView(Ort).mid(Anfang, At - Anfang);
        const qsizetype Doppel = Anmeldung.indexOf(QLatin1Char(':'));
        S.Benutzer = Dekodiert(Doppel < 0 ? Anmeldung : Anmeldung.left(Doppel));
        if (Doppel >= 0) {
            S.Passwort = Dekodiert(Anmeldung.mid(Doppel + 1));
            S.Passwortteil = true;
            S.Passwort_Von = Anfang + Doppel + 1;
            S.Passwort_Bis = At;
        }
        Hostanfang = At + 1;
    }
    const QStringView Hostport = QStringView(Ort).mid(Hostanfang, Ende - Hostanfang);
    const qsizetype Klammer = Hostport.lastIndexOf(QLatin1Char(']'));
    const qsizetype Doppel = Hostport.lastIndexOf(QLatin1Char(':'));
    if (Doppel > Klammer && !Hostport.contains(QLatin1Char(','))) {
        S.Host = Dekodiert(Hostport.left(Doppel));
        S.Port = Dekodiert(Hostport.mid(Doppel + 1));
    } else {
        S.Host = Dekodiert(Hostport);
    }
    if (S.Host.startsWith(QLatin1Char('[')) && S.Host.endsWith(QLatin1Char(']')))
        S.Host = S.Host.mid(1, S.Host.size() - 2);
    return S;
}

} // namespace

TAblagedialekt::TArt TAblagedialekt::Art_Von(const QString& Ort)
{
    return Ist_Server(Ort) ? TArt::PostgreSQL : TArt::SQLite;
}

QString TAblagedialekt::Anzeigename(const QString& Ort)
{
    if (!Ist_Server(Ort))
        return Ort;
    QString Name = Ort;
    const TServerort S = Zerlegen(Ort);
    if (S.Passwortteil)
        Name.replace(S.Passwort_Von - 1, S.Passwort_Bis - S.Passwort_Von + 1, QString());
    for (const auto& [Schluessel, Wert] : S.Optionen)
        if (Schluessel == QLatin1String("password") && !Wert.isEmpty())
            Name.replace(Wert, QStringLiteral("***"));
    return Name;
}

QString TAblagedialekt::Treiber() const
{
    return m_Art == TArt::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

void TAblagedialekt::Ort_Setzen(QSqlDatabase& Db, const QString& Ort) const
{
    if (m_Art == TArt::SQLite) {
        Db.setDatabaseName(Ort);
        Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Wartezeit_ms));
        return;
    }
    TServerort S = Zerlegen(Ort);
    QStringList Optionen;
    bool Frist = false;
    for (const auto& [Schluessel, Wert] : S.Optionen) {
        if (Schluessel == QLatin1String("host"))
            S.Host = Wert;
        else if (Schluessel == QLatin1String("port"))
            S.Port = Wert;
        else if (Schluessel == QLatin1String("dbname"))
            S.Datenbank = Wert;
        else if (Schluessel == QLatin1String("user"))
            S.Benutzer = Wert;
        else if (Schluessel == QLatin1String("password"))
            S.Passwort = Wert;
        else
            Optionen << Schluessel + QLatin1Char('=') + Angefuehrt(Wert);
        Frist = Frist || Schluessel == QLatin1String("connect_timeout");
    }
    // An unreachable server is told within seconds, not after the system's TCP timeout.
    if (!Frist)
        Optionen << QStringLiteral("connect_timeout=%1").arg(Wartezeit_ms / 1000);
    if (!S.Port.isEmpty())
        Optionen << QStringLiteral("port=") + Angefuehrt(S.Port);
    Db.setHostName(S.Host);
    Db.setDatabaseName(S.Datenbank);
    Db.setUserName(S.Benutzer);
    Db.setPassword(S.Passwort);
    Db.setConnectOptions(Optionen.join(QLatin1Char(';')));
}

QString TAblagedialekt::Pruefabfrage() const
{
    return m_Art == TArt::SQLite ? QStringLiteral("SELECT count(*) FROM sqlite_master") : QStringLiteral("SELECT 1");
}

void TAblagedialekt::Einrichten(QSqlDatabase& Db) const
{
    if (m_Art != TArt::SQLite)
        return;
    QSqlQuery Abfrage(Db);
    for (const char* Befehl : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL"})
        if (!Abfrage.exec(QLatin1String(Befehl)))
            throw EAblagefehler(Abfrage.lastError(), *this);
}

QString TAblagedialekt::Schreibtransaktion() const
{
    // On the server, rows are locked as they are written; the number counter's
    // row serialises those who draw a number.
    return m_Art == TArt::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

QString TAblagedialekt::Schemasperre() const
{
    return m_Art == TArt::SQLite ? QString() : QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(Sperrnummer);
}

QString TAblagedialekt::Binaertyp() const
{
    return m_Art == TArt::SQLite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
}

QString TAblagedialekt::Enthaelt(const QString& Spalte) const
{
    // On the server a pattern, which the index of letter triples answers.
    return (m_Art == TArt::SQLite ? QStringLiteral("instr(%1, ?) > 0") : QStringLiteral("%1 LIKE ? ESCAPE '!'"))
        .arg(Spalte);
}

QString TAblagedialekt::Suchwert(QString Wort) const
{
    if (m_Art == TArt::SQLite)
        return Wort;
    for (const char* Zeichen : {"!", "%", "_"})
        Wort.replace(QLatin1String(Zeichen), QLatin1Char('!') + QLatin1String(Zeichen));
    return QLatin1Char('%') + Wort + QLatin1Char('%');
}

QStringList TAblagedialekt::Trigrammindex() const
{
    if (m_Art == TArt::SQLite)
        return {};
    // pg_trgm is the server administrator's to install (tools/ablage-server.sql);
    // without it the search reads every order.
    return {QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_extension WHERE extname = 'pg_trgm') THEN "
                           "CREATE INDEX bestellungen_trigramme ON bestellungen USING gin (suchtext gin_trgm_ops); "
                           "END IF; END $$")};
}

QStringList TAblagedialekt::Suchindex() const
{
    // A server's index entry holds a few kilobytes at most, less than long
    // remarks make; there the index on the time of saving stays.
    if (m_Art == TArt::PostgreSQL)
        return {};
    // The list is read newest first; with the search text in the same index
    // the typed words are tested on the index alone, and only matching orders
    // are read from the table.
    return {QStringLiteral("CREATE INDEX bestellungen_suche ON bestellungen (gespeichert, suchtext)"),
            QStringLiteral("DROP INDEX bestellungen_gespeichert")};
}

QString TAblagedialekt::Rechteabfrage() const
{
    if (m_Art == TArt::SQLite)
        return QString();
    return QStringLiteral(
        "SELECT CASE WHEN to_regclass('migrationen') IS NULL THEN has_schema_privilege('public', 'CREATE') "
        "ELSE has_table_privilege('bestellungen', 'SELECT, INSERT, UPDATE') "
        "AND has_table_privilege('versionen', 'SELECT, INSERT') "
        "AND has_table_privilege('nummernkreis', 'SELECT, INSERT, UPDATE') "
        "AND has_table_privilege('statuswechsel', 'SELECT, INSERT') END");
}

TAblagedialekt::TUrsache TAblagedialekt::Ursache(const QSqlError& Fehler) const
{
    if (m_Art == TArt::PostgreSQL)
        return Serverursache(Fehler);
    // SQLite's primary result codes.
    switch (Fehler.nativeErrorCode().toInt() & 0xFF) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return TUrsache::Gesperrt;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return TUrsache::Beschaedigt;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
        return TUrsache::Schreibgeschuetzt;
    default:
        return TUrsache::Sonstige;
    }
}

TAblagedialekt::TUrsache TAblagedialekt::Serverursache(const QSqlError& Fehler)
{
    // The SQLSTATE, where the server sent one.
    const QString Code = Fehler.nativeErrorCode();
    if (Code == QLatin1String("28P01") || Code == QLatin1String("28000"))
        return TUrsache::Anmeldung;
    if (Code == QLatin1String("3D000"))
        return TUrsache::Datenbank_fehlt;
    if (Code == QLatin1String("42501"))
        return TUrsache::Keine_Rechte;
    if (Code.startsWith(QLatin1String("08")) || Code.startsWith(QLatin1String("57P")))
        return TUrsache::Unerreichbar;
    if (Code == QLatin1String("40001") || Code == QLatin1String("40P01") || Code == QLatin1String("55P03"))
        return TUrsache::Gesperrt;
    if (Code == QLatin1String("25006") || Code == QLatin1String("53100"))
        return TUrsache::Schreibgeschuetzt;
    // A refused connection carries no SQLSTATE, only libpq's text, in English
    // or in the user's language.
    const QString Text = Fehler.databaseText().toLower();
    const auto Enthaelt = [&](std::initializer_list<const char*> Teile) {
        return std::any_of(Teile.begin(), Teile.end(),
                           [&](const char* Teil) { return Text.contains(QString::fromUtf8(Teil)); });
    };
    if (Enthaelt({"password authentication failed", "no password supplied", "passwort-authentifizierung",
                  "kein passwort", "role \"", "rolle »", "rolle \""}))
        return TUrsache::Anmeldung;
    if (Enthaelt({"database \"", "datenbank »", "datenbank \""}) && Enthaelt({"does not exist", "existiert nicht"}))
        return TUrsache::Datenbank_fehlt;
    if (Enthaelt({"permission denied", "keine berechtigung", "zugriff verweigert", "pg_hba.conf"}))
        return TUrsache::Keine_Rechte;
    if (Fehler.type() == QSqlError::ConnectionError)
        return TUrsache::Unerreichbar;
    return TUrsache::Sonstige;
}

namespace {

QString Meldung_Zu(TAblagedialekt::TUrsache Ursache, const QSqlError& Fehler)
{
    QString Text;
    switch (Ursache) {
    case TAblagedialekt::TUrsache::Gesperrt:
        Text = QStringLiteral("Die Ablage ist gesperrt: ein anderes Programm schreibt gerade hinein.");
        break;
    case TAblagedialekt::TUrsache::Beschaedigt:
        Text = QStringLiteral("Die Ablage ist beschädigt oder keine Datenbank.");
        break;
    case TAblagedialekt::TUrsache::Schreibgeschuetzt:
        Text = QStringLiteral("Die Ablage kann nicht geschrieben werden (Rechte, Speicherplatz oder Datenträger).");
        break;
    case TAblagedialekt::TUrsache::Unerreichbar:
        Text = QStringLiteral("Der Server der Ablage ist nicht erreichbar.");
        break;
    case TAblagedialekt::TUrsache::Anmeldung:
        Text = QStringLiteral("Die Anmeldung am Server der Ablage ist gescheitert: Benutzername oder Passwort ist "
                              "falsch.");
        break;
    case TAblagedialekt::TUrsache::Datenbank_fehlt:
        Text = QStringLiteral("Die Datenbank der Ablage gibt es auf dem Server nicht.");
        break;
    case TAblagedialekt::TUrsache::Keine_Rechte:
        Text = QStringLiteral("Der Benutzer hat auf dem Server nicht die Rechte, die die Ablage braucht.");
        break;
    case TAblagedialekt::TUrsache::Sonstige:
        Text = QStringLiteral("Fehler in der Ablage.");
        break;
    }
    const QString Grund = Fehler.text().trimmed();
    return Grund.isEmpty() ? Text : Text + QStringLiteral(" (") + Grund + QLatin1Char(')');
}

} // namespace

EAblagefehler::EAblagefehler(const QSqlError& Fehler, const TAblagedialekt& Dialekt)
    : EAblagefehler(Meldung_Zu(Dialekt.Ursache(Fehler), Fehler), Dialekt.Ursache(Fehler))
{
}
