<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Agenda</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Não é possível abrir a agenda, por isso as entradas não podem ser mostradas nem alteradas. O telefone funciona normalmente.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>A agenda ainda está vazia. Adicione alguém, e as chamadas dessa pessoa vão chegar com o nome dela.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nada aqui corresponde a isso.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — esta linha já não existe; as chamadas são feitas pela linha atual</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Uma entrada da agenda precisa de um nome.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Uma entrada da agenda precisa de um número.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a person&apos;s name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Apagar esta entrada da agenda?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>A entrada %1 vai ser apagada. As chamadas que já estão no histórico mantêm o número.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Agenda e chamadas</translation>
    </message>
</context>
</TS>
