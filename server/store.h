#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

namespace QuilletServer {

enum class Dialect { Sqlite, Postgres };

// Where the data lives: one SQLite file, or a PostgreSQL database named by a
// URL "postgresql://user[:password]@host[:port]/dbname[?host=/socket/dir]".
struct DatabaseTarget {
    Dialect dialect = Dialect::Sqlite;
    QString sqlitePath;
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString name;

    static DatabaseTarget sqlite(const QString &path);
    static bool fromUrl(const QString &url, DatabaseTarget *out, QString *error);
    // For logs and the start-up banner: never shows the password.
    QString describe() const;
};

// One open connection with its schema brought up to date. Statements are
// prepared once and kept, which matters most for PostgreSQL where each
// prepare is a round trip.
class Store
{
public:
    explicit Store(const QString &connectionName);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool open(const DatabaseTarget &target, QString *error);
    bool migrate(QString *error);
    int schemaVersion();

    Dialect dialect() const { return m_dialect; }
    QSqlDatabase db() const;
    // The kept statement for this text, or null with the driver's reason.
    QSqlQuery *prepared(const QString &sql, QString *error);
    // A statement without values or rows: BEGIN, SAVEPOINT and the like.
    bool execute(const QString &sql, QString *error);

private:
    QString m_connection;
    Dialect m_dialect = Dialect::Sqlite;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_statements;
};

// A prepared statement run with positional values; finished when it goes out
// of scope so that no read stays open. Only one Query per SQL text at a time.
class Query
{
public:
    Query(Store &store, const QString &sql);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Texts bind as text even when null; QVariant() binds SQL NULL.
    Query &bind(const QVariant &value);
    bool exec(QString *error);
    bool next();
    QVariant value(int column) const;
    int rowsAffected() const;

private:
    QSqlQuery *m_query = nullptr;
    QString m_sql;
    QString m_prepareError;
    int m_bound = 0;
};

// Rolls back unless committed. A write on SQLite starts with BEGIN IMMEDIATE,
// so that a second writer waits for the lock instead of failing half-way; a
// read on PostgreSQL sees one snapshot for all its statements.
class StoreTransaction
{
public:
    enum class Kind { Read, Write };
    StoreTransaction(Store &store, Kind kind, QString *error);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit(QString *error);

private:
    bool run(const QString &sql, QString *error);
    Store &m_store;
    bool m_active = false;
};

} // namespace QuilletServer
