<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Не удаётся открыть адресную книгу, поэтому контакты нельзя показать или изменить. Телефон работает как обычно.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Контактов пока нет. Добавьте кого-нибудь, и звонки от этого человека будут приходить с его именем.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — этой линии больше нет; звонки пойдут с текущей</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>У контакта должно быть имя.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>У контакта должен быть номер.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Удалить этот контакт?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>Контакт %1 будет удалён. Звонки, уже попавшие в историю, сохранят номер.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакты и звонки</translation>
    </message>
</context>
</TS>
