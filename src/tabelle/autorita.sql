-- SPDX-License-Identifier: LicenseRef-Proprietary
-- The judicial authorities that a phase of a case file may name.
-- civile ... contabile: 1 when the authority can be chosen for case files of
-- that class. fasi: the ids of the phase types it serves, comma-separated
-- without blanks:
--   1 Primo grado (Civ, Pen, Inf)   2 Appello (Civ, Pen, Inf)
--   3 Cassazione (Civ, Pen, Trib, Cont)
--   4 Indagini preliminari (Pen)    5 Patteggiamento (Pen)   6 Riesame (Pen)
--   7 Mediazione (Civ, Inf)         8 Mediazione (Trib)      9 Ricorso (Trib)
--  10 Appello (Trib)               11 Concordato (Trib)
--  12 Primo grado (Amm)            13 Ricorso al Consiglio (Amm)
--  14 Ingiunzione di pagamento (Civ)
-- The place of the office is the phase's own (its municipality), so each
-- office appears once.
CREATE TABLE autorita (
  id VARCHAR(50) PRIMARY KEY,
  ts BIGINT,
  descrizione VARCHAR(255),
  civile SMALLINT,
  penale SMALLINT,
  tributario SMALLINT,
  infortunistica SMALLINT,
  amministrativo SMALLINT,
  contabile SMALLINT,
  fasi VARCHAR(50)
);

BEGIN;
--                                                                                     civ pen tri inf amm con fasi
INSERT INTO autorita VALUES ('1',  0, 'Giudice di Pace',                                    1, 1, 0, 1, 0, 0, '1,14');
INSERT INTO autorita VALUES ('2',  0, 'Tribunale',                                          1, 1, 0, 1, 0, 0, '1,2,14');
INSERT INTO autorita VALUES ('3',  0, 'Tribunale - Sezione Lavoro',                         1, 0, 0, 1, 0, 0, '1,14');
INSERT INTO autorita VALUES ('4',  0, 'Tribunale - Sezione Fallimentare',                   1, 0, 0, 0, 0, 0, '1');
INSERT INTO autorita VALUES ('5',  0, 'Tribunale delle Imprese',                            1, 0, 0, 0, 0, 0, '1,14');
INSERT INTO autorita VALUES ('6',  0, 'Tribunale per i Minorenni',                          1, 1, 0, 0, 0, 0, '1,4,5');
INSERT INTO autorita VALUES ('7',  0, 'Tribunale - Giudice per le Indagini Preliminari',    0, 1, 0, 0, 0, 0, '4,5');
INSERT INTO autorita VALUES ('8',  0, 'Tribunale - Giudice dell''Udienza Preliminare',      0, 1, 0, 0, 0, 0, '4,5');
INSERT INTO autorita VALUES ('9',  0, 'Tribunale del Riesame',                              0, 1, 0, 0, 0, 0, '6');
INSERT INTO autorita VALUES ('10', 0, 'Tribunale di Sorveglianza',                          0, 1, 0, 0, 0, 0, '1');
INSERT INTO autorita VALUES ('11', 0, 'Corte d''Assise',                                    0, 1, 0, 0, 0, 0, '1');
INSERT INTO autorita VALUES ('12', 0, 'Corte d''Appello',                                   1, 1, 0, 1, 0, 0, '2');
INSERT INTO autorita VALUES ('13', 0, 'Corte d''Appello - Sezione Lavoro',                  1, 0, 0, 1, 0, 0, '2');
INSERT INTO autorita VALUES ('14', 0, 'Corte d''Assise d''Appello',                         0, 1, 0, 0, 0, 0, '2');
INSERT INTO autorita VALUES ('15', 0, 'Corte Suprema di Cassazione',                        1, 1, 1, 0, 0, 1, '3');
INSERT INTO autorita VALUES ('16', 0, 'Tribunale Militare',                                 0, 1, 0, 0, 0, 0, '1,4,5');
INSERT INTO autorita VALUES ('17', 0, 'Corte Militare d''Appello',                          0, 1, 0, 0, 0, 0, '2');
INSERT INTO autorita VALUES ('18', 0, 'Procura della Repubblica presso il Tribunale',       0, 1, 0, 0, 0, 0, '4,5');
INSERT INTO autorita VALUES ('19', 0, 'Procura della Repubblica presso il Tribunale per i Minorenni', 0, 1, 0, 0, 0, 0, '4,5');
INSERT INTO autorita VALUES ('20', 0, 'Procura Generale presso la Corte d''Appello',        0, 1, 0, 0, 0, 0, '2');
INSERT INTO autorita VALUES ('21', 0, 'Procura Generale presso la Corte Suprema di Cassazione', 0, 1, 0, 0, 0, 0, '3');
INSERT INTO autorita VALUES ('22', 0, 'Organismo di Mediazione',                            1, 0, 0, 1, 0, 0, '7');
INSERT INTO autorita VALUES ('23', 0, 'Organismo di Mediazione dell''Ordine degli Avvocati', 1, 0, 0, 1, 0, 0, '7');
INSERT INTO autorita VALUES ('24', 0, 'Camera di Commercio - Servizio di Conciliazione',    1, 0, 0, 1, 0, 0, '7');
INSERT INTO autorita VALUES ('25', 0, 'Agenzia delle Entrate',                              0, 0, 1, 0, 0, 0, '8,11');
INSERT INTO autorita VALUES ('26', 0, 'Agenzia delle Dogane e dei Monopoli',                0, 0, 1, 0, 0, 0, '8,11');
INSERT INTO autorita VALUES ('27', 0, 'Agenzia delle Entrate - Riscossione',                0, 0, 1, 0, 0, 0, '8');
INSERT INTO autorita VALUES ('28', 0, 'Commissione Tributaria Provinciale',                 0, 0, 1, 0, 0, 0, '9,11');
INSERT INTO autorita VALUES ('29', 0, 'Commissione Tributaria Regionale',                   0, 0, 1, 0, 0, 0, '10,11');
INSERT INTO autorita VALUES ('30', 0, 'Corte di Giustizia Tributaria di primo grado',       0, 0, 1, 0, 0, 0, '9,11');
INSERT INTO autorita VALUES ('31', 0, 'Corte di Giustizia Tributaria di secondo grado',     0, 0, 1, 0, 0, 0, '10,11');
INSERT INTO autorita VALUES ('32', 0, 'Tribunale Amministrativo Regionale',                 0, 0, 0, 0, 1, 0, '12');
INSERT INTO autorita VALUES ('33', 0, 'Presidente della Repubblica - Ricorso straordinario', 0, 0, 0, 0, 1, 0, '12');
INSERT INTO autorita VALUES ('34', 0, 'Consiglio di Stato',                                 0, 0, 0, 0, 1, 0, '13');
INSERT INTO autorita VALUES ('35', 0, 'Consiglio di Giustizia Amministrativa per la Regione Siciliana', 0, 0, 0, 0, 1, 0, '13');
INSERT INTO autorita VALUES ('36', 0, 'Corte Suprema di Cassazione - Sezioni Unite',        1, 1, 1, 0, 0, 1, '3');
COMMIT;
